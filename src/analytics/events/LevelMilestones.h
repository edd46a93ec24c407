#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tobrins::analytics::events {

// The level numbers (1-based) that have a milestone event, and when its attribution copy may go:
// always, or once the install is older than Hours or the player has spent more than Usd.
struct LevelMessageWithChecks {
    std::string Name;
    bool Always = false;
    double Hours = 0.0;
    double Usd = 0.0;

    bool Checks(double hoursSinceInstall, double totalUsdSpent) const {
        return Always || hoursSinceInstall > Hours || totalUsdSpent > Usd;
    }
};

struct LevelMilestones {
    // The milestone of a level number; none for a number without one.
    static std::optional<LevelMessageWithChecks> Find(std::int32_t levelNumber);
};

}  // namespace tobrins::analytics::events
