#include "common/ServerTime.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/time/FrameClock.h"
#include "platform/time/TimeZone.h"
#include "platform/time/WallClock.h"

namespace tobrins::common {
namespace {

// Read from any thread (log lines, watchdogs); written once on the main thread.
std::atomic<std::int64_t> gameStartupUtc{0};

std::function<std::int64_t()>& CurrentUtcSource() {
    static std::function<std::int64_t()> source;
    return source;
}

}  // namespace

std::int64_t ServerTime::GameStartupUtc() {
    return gameStartupUtc.load(std::memory_order_relaxed);
}

std::int64_t ServerTime::SecondsSinceStartup() {
    // Whole seconds, truncated toward zero; the counter is a double, so it keeps its resolution
    // however long the game runs.
    return static_cast<std::int64_t>(platform::time::FrameClock::Current().RealtimeSinceStartup());
}

std::int64_t ServerTime::CurrentUtc() {
    const auto& source = CurrentUtcSource();
    if (source) {
        return source();
    }
    return GameStartupUtc() + SecondsSinceStartup();
}

std::int64_t ServerTime::CurrentLocal() {
    const std::int64_t utc = CurrentUtc();
    const auto offset =
        platform::time::TimeZone::Current().UtcOffset(platform::time::WallClock::FromUnixSeconds(utc));
    return utc + std::chrono::duration_cast<std::chrono::seconds>(offset).count();
}

std::chrono::sys_seconds ServerTime::Now() {
    return std::chrono::sys_seconds{std::chrono::seconds(CurrentUtc())};
}

std::chrono::seconds ServerTime::GetTimeLeft(std::int64_t futureTime) {
    return std::chrono::seconds(std::max<std::int64_t>(futureTime - CurrentUtc(), 0));
}

void ServerTime::SetGameStartupUtc(std::int64_t value) {
    gameStartupUtc.store(value, std::memory_order_relaxed);
}

void ServerTime::SetCurrentUtcSource(std::function<std::int64_t()> source) {
    CurrentUtcSource() = std::move(source);
}

void ServerTime::ResetGameStartupUtc() {
    gameStartupUtc.store(0, std::memory_order_relaxed);
}

}  // namespace tobrins::common
