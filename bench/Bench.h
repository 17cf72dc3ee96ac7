#pragma once
// A small timing harness: runs a job repeatedly and prints its median.

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

template <typename Job> double medianMicros(int runs, Job&& job) {
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        job();
        const auto stop = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

inline void report(const char* name, double micros, const char* target) {
    if (micros >= 1000)
        std::printf("%-58s %10.2f ms   (target %s)\n", name, micros / 1000, target);
    else
        std::printf("%-58s %10.2f us   (target %s)\n", name, micros, target);
}

// Keeps the optimiser from dropping a result.
template <typename T> void keep(const T& value) {
    // An empty asm that claims to read value and touch memory.
    asm volatile("" : : "g"(&value) : "memory");
}
