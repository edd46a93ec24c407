/*
 * Holds the arithmetic for coin values, points, collector filling, upgrades and the progress bar.
 * The two progress types keep running totals between calls; the other functions depend on their
 * arguments alone.
 */
#include "vudovorav/CoinRules.h"

#include <algorithm>
#include <string>

#include "vudovorav/VudovoravLog.h"

namespace tobrins::vudovorav {

using config::VudovoravCollectorResourceType;

std::int32_t CoinValue(VudovoravCollectorResourceType kind, const config::VudovoravGlobalConfig& global) {
    switch (kind) {
        case VudovoravCollectorResourceType::Coins:
            return 1;
        case VudovoravCollectorResourceType::MegaCoins:
            // A negative configured value counts as 0, so a mega coin never takes coins away.
            return std::max(global.MegaCoinValue, 0);
        default:
            return 0;
    }
}

std::int32_t PointsFor(const platform::json::OrderedMap<VudovoravCollectorResourceType, std::int32_t>& points,
                       VudovoravCollectorResourceType kind) {
    const auto found = points.find(kind);
    if (found != points.end()) {
        return found->second;
    }
    std::string keys;
    for (const auto& entry : points) {
        keys += (keys.empty() ? "" : ", ") + std::to_string(static_cast<int>(entry.first));
    }
    // A kind without points is logged with the known keys and scores 0, so play goes on.
    VudovoravLog().Error("Key \"{}\" not found in the dictionary. Available keys: {}", static_cast<int>(kind),
                         keys);
    return 0;
}

bool CollectorProgress::Add(std::int32_t coins) {
    // True is returned just once, by the call that reaches the target; later coins are not
    // counted.
    if (filled_) {
        return false;
    }
    collected_ += coins;
    filled_ = collected_ >= target_;
    return filled_;
}

std::int32_t UpgradeProgress::Add(std::int32_t coins) {
    if (costs_.empty()) {
        return 0;
    }
    collected_ += coins;
    std::int32_t upgrades = 0;
    // One large amount can buy several upgrades: with costs 5 and 10, adding 17 to an empty total
    // gives 2 upgrades and leaves 2.
    while (!costs_.empty() && collected_ >= costs_.front()) {
        collected_ -= costs_.front();
        costs_.pop_front();
        ++upgrades;
    }
    return upgrades;
}

std::int64_t ProgressBarText(std::int64_t value, std::int64_t maxValue) {
    // Shows what is still missing, times ten: 3 of 8 gives 50, and going past the maximum gives 0.
    return std::max<std::int64_t>(10 * maxValue - 10 * value, 0);
}

float ProgressBarFill(std::int64_t value, std::int64_t maxValue) {
    // A bar without a positive maximum shows as full, which also avoids dividing by zero.
    if (maxValue <= 0) {
        return 1.0f;
    }
    return static_cast<float>(10 * value) / static_cast<float>(10 * maxValue);
}

}  // namespace tobrins::vudovorav
