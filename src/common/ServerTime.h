#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace tobrins::common {

// The game clock: Unix seconds that every timer, event end and daily roll of the game reads.
//
// The base point is fixed once per process at start-up (by the server's time synchronisation): the
// server's time (or the device's when the server cannot be reached) at application start, never
// earlier than the last visit saved with the player's data. The seconds since application start
// come from the frame clock's real time, so turning the device clock while the game runs does not
// move the game clock.
class ServerTime final {
public:
    ServerTime() = delete;

    // 0 until the start-up synchronisation has finished.
    static std::int64_t GameStartupUtc();
    static std::int64_t CurrentUtc();
    // CurrentUtc shifted by the local zone's offset at that instant.
    static std::int64_t CurrentLocal();
    static std::chrono::sys_seconds Now();
    // Never negative: a time in the past gives zero.
    static std::chrono::seconds GetTimeLeft(std::int64_t futureTime);
    // Whole seconds of real time since application start.
    static std::int64_t SecondsSinceStartup();

    // Fixed by the start-up synchronisation.
    static void SetGameStartupUtc(std::int64_t gameStartupUtc);

    // Test hooks. While a source is set, CurrentUtc answers it instead of the clock (an empty
    // function restores the clock). ResetGameStartupUtc forgets the start-up synchronisation.
    static void SetCurrentUtcSource(std::function<std::int64_t()> source);
    static void ResetGameStartupUtc();
};

}  // namespace tobrins::common
