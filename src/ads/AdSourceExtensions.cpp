/*
 * Looks up a placement's analytics id in a table indexed by the enumeration's number.
 */
#include "ads/AdSourceExtensions.h"

#include <array>
#include <cstddef>

#include "platform/log/Logger.h"

namespace tobrins::ads {

std::optional<std::string_view> AdSourceExtensions::ToAnalyticsId(AdSource source) {
    // The order must follow AdSource: Chest is 3 and picks the fourth entry, rewarded_chest. A new
    // placement needs its id at the matching position.
    static constexpr std::array<std::string_view, 13> Ids = {
        "rewarded_2xgold", "rewarded_comeback", "rewarded_box",    "rewarded_chest",
        "rewarded_wheel",  "rewarded_minigame", "surprise_reward", "Inter_mine",
        "Inter_portal",    "Inter_level",       "Banner",          "chain_reward",
        "jettons_shop"};
    const auto value = static_cast<std::int32_t>(source);
    // Undefined, the largest 32-bit value, fails the size test; negatives are caught before the
    // unsigned cast.
    if (value < 0 || static_cast<std::size_t>(value) >= Ids.size()) {
        platform::log::Logger::Error("Invalid AdSource provided '{}'.", value);
        return std::nullopt;
    }
    return Ids[static_cast<std::size_t>(value)];
}

}  // namespace tobrins::ads
