#pragma once

#include <atomic>
#include <thread>

// The memory of this process and every process under it (the browser's
// renderer, GPU and utility processes), measured as the sum of their
// proportional set sizes, so that the libraries they share count once. A
// thread samples it every 200 ms while the watch lives (reading a big
// process's sizes walks its page tables, which is not free).
class TProcessTreeMemory final {
public:
    TProcessTreeMemory();
    ~TProcessTreeMemory();
    TProcessTreeMemory(const TProcessTreeMemory&) = delete;
    TProcessTreeMemory& operator=(const TProcessTreeMemory&) = delete;

    // The most bytes seen so far, sampling once more first.
    double PeakBytes();

    // The tree's bytes now.
    static double BytesNow();

private:
    std::atomic<bool> stop_{false};
    std::atomic<double> peak_{0};
    std::thread sampler_;
};
