#pragma once

#include <cstdint>
#include <functional>

namespace tobrins::common {

// What the player's visits are stamped with: the game clock (ServerTime::CurrentUtc), held back to
// a cap while one is set. A run whose clock runs ahead of the real one (a simulated run) caps it
// with the real clock, so that no saved visit lies in the future: the next start's game clock,
// which never goes below the last visit, would stand still until the real time caught up.
class VisitClock {
public:
    static std::int64_t CurrentUtc();
    // An instant a visit is stamped with, held back to the cap.
    static std::int64_t Capped(std::int64_t utc);

    // An empty function (the default) takes the cap away.
    static void SetCapSource(std::function<std::int64_t()> source);
};

}  // namespace tobrins::common
