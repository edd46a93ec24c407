#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "config/VudovoravCollectorResourceType.h"
#include "config/VudovoravGlobalConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::vudovorav {

// The coins one item counts for in a collector or the upgrade station: a coin 1, a mega coin the
// config's mega coin value (none when the config gives less than nothing), anything else 0.
std::int32_t CoinValue(config::VudovoravCollectorResourceType kind,
                       const config::VudovoravGlobalConfig& global);

// The points one collected item scores; a kind the table lacks is logged and scores 0.
std::int32_t PointsFor(
    const platform::json::OrderedMap<config::VudovoravCollectorResourceType, std::int32_t>& points,
    config::VudovoravCollectorResourceType kind);

// A collector's count: coins toward a target. Once filled it takes nothing more.
class CollectorProgress {
public:
    explicit CollectorProgress(std::int32_t target) : target_(target) {}

    // True for the coins that fill the collector, false before and after.
    bool Add(std::int32_t coins);

    std::int32_t Target() const { return target_; }
    std::int64_t Collected() const { return collected_; }
    bool IsFilled() const { return filled_; }

private:
    std::int32_t target_;
    std::int64_t collected_ = 0;
    bool filled_ = false;
};

// The upgrade station's count: coins toward the cost at the head of the queue. One large payment
// can buy several upgrades; once the queue is empty it takes nothing more.
class UpgradeProgress {
public:
    explicit UpgradeProgress(const std::vector<std::int32_t>& costs) : costs_(costs.begin(), costs.end()) {}

    // The upgrades the coins paid for, in order.
    std::int32_t Add(std::int32_t coins);

    bool IsDone() const { return costs_.empty(); }
    // The cost now being paid toward; 0 when done.
    std::int32_t NextCost() const { return costs_.empty() ? 0 : costs_.front(); }
    std::int64_t Collected() const { return collected_; }

private:
    std::deque<std::int32_t> costs_;
    std::int64_t collected_ = 0;
};

// A progress bar shows ten times the coins still missing, never less than nothing...
std::int64_t ProgressBarText(std::int64_t value, std::int64_t maxValue);
// ...and fills by the share collected (full for a target of nothing).
float ProgressBarFill(std::int64_t value, std::int64_t maxValue);

}  // namespace tobrins::vudovorav
