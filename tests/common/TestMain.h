#pragma once
// Several QtTest classes in one executable per subsystem: each test file
// registers its class with LUMORA_TEST and main() runs them all.

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<TestFactory>& testRegistry();

#define LUMORA_TEST(Class)                                                                         \
    static const bool lumoraRegistered##Class = [] {                                               \
        testRegistry().push_back([] { return std::unique_ptr<QObject>(new Class); });              \
        return true;                                                                               \
    }()
