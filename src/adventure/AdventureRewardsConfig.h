#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "adventure/AdventureEntity.h"
#include "adventure/AdventureRewardConfig.h"
#include "common/RareItemType.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::adventure {

// The rewards hidden in the cells of each adventure zone, of the old map: zone number to its list,
// in which the first entry that fits a cell is the cell's. In JSON it is the map itself.
class AdventureRewardsConfig
    : public platform::json::OrderedMap<std::int32_t, std::vector<AdventureRewardConfig>> {
public:
    // An entry with what its reward needs besides: the chest id or the time-potion slot.
    struct AdventureRewardInfo {
        AdventureRewardConfig Config;
        common::RareItemType ScrollType = common::RareItemType::Undefined;
        std::string QueryId;

        friend bool operator==(const AdventureRewardInfo&, const AdventureRewardInfo&) = default;
    };

    // The ready-to-pay reward of a cell of the zone, with `source` as its source; none, with an
    // error line, for a zone the config lacks or a cell no entry (nor a default) fits.
    std::optional<meta::rewards::UniversalRewardConfig> Query(std::int32_t zone,
                                                              const AdventureEntity& entity,
                                                              const std::string& source) const;
    // The same for a cell named with its zone (an AdventureEntityInfo).
    template <typename Info>
    requires requires(const Info& info) {
        { info.Zone } -> std::convertible_to<std::int32_t>;
        { info.Entity } -> std::convertible_to<const AdventureEntity&>;
    }
    std::optional<meta::rewards::UniversalRewardConfig> Query(const Info& info,
                                                              const std::string& source) const {
        return Query(info.Zone, info.Entity, source);
    }

    // What a chest or time-potion cell gets when its zone's list has no entry for it: one of the
    // kind. Other cells have no default.
    static std::optional<AdventureRewardConfig> TryGetDefaultConfig(const AdventureEntity& entity);
    static AdventureRewardInfo CreateRewardInfo(const AdventureEntity& entity,
                                                const AdventureRewardConfig& config);
    static meta::rewards::UniversalRewardConfig ConvertToUniversal(const AdventureRewardInfo& info,
                                                                   const std::string& source);
    // The test an entry must pass for the cell: its reward kind, and a card's rarity too. The gate
    // and types that are no cell are logged and fit nothing.
    static std::function<bool(const AdventureRewardConfig&)> GetPattern(const AdventureEntity& entity);
};

}  // namespace tobrins::adventure
