#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace tobrins::platform::time {

// Measures elapsed time on the steady clock, across any number of start and stop pairs.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;
    using NowFunction = std::function<Clock::time_point()>;

    // An empty function reads the steady clock; tests pass their own.
    explicit Stopwatch(NowFunction now = {});

    static Stopwatch StartNew(NowFunction now = {});

    // Starting a running stopwatch or stopping a stopped one changes nothing.
    void Start();
    void Stop();
    // Stops and clears the elapsed time.
    void Reset();
    // Clears the elapsed time and starts again.
    void Restart();

    bool IsRunning() const { return running_; }
    Clock::duration Elapsed() const;
    double ElapsedSeconds() const;
    std::int64_t ElapsedMilliseconds() const;

private:
    Clock::time_point Now() const;

    NowFunction now_;
    Clock::duration accumulated_{};
    Clock::time_point startedAt_{};
    bool running_ = false;
};

}  // namespace tobrins::platform::time
