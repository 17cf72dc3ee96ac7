#include "TestMain.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

std::vector<TestFactory>& testRegistry() {
    static std::vector<TestFactory> registry;
    return registry;
}

int main(int argc, char** argv) {
    // Keep tests away from the real user's configuration, and each test run
    // away from the settings another run left behind. Every variable that
    // picks a folder goes, so the child processes that tests start see the
    // same clean environment.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    for (const char* variable :
         {"LUMORA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Kestrin"));
    app.setApplicationName(QStringLiteral("Lumora"));
    int failed = 0;
    for (const TestFactory& make : testRegistry()) {
        const std::unique_ptr<QObject> test = make();
        failed += QTest::qExec(test.get(), argc, argv) != 0;
    }
    return failed == 0 ? 0 : 1;
}
