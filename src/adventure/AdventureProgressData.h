#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "adventure/AdventurePremiumPassData.h"
#include "adventure/BonusRewardsData.h"
#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "config/UniversalRewardType.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::adventure {

struct AdventureEntityInfo;

// The player's adventure progress beside the map itself ("adventureData.json" in the global
// directory, shared by the main game and every live event): the counters of excavated and claimed
// cells, the rewards fixed at excavation, the passes bought, the compass bonus rewards given, the
// choice between the old and the new map, and two flags the rest of the game watches.
class AdventureProgressData final : public userdata::SavedRecord {
public:
    class ReadOnly;
    using ZoneCounters = platform::json::OrderedMap<std::int32_t, std::uint64_t>;

    AdventureProgressData() = default;
    AdventureProgressData(AdventureProgressData&&) = default;

    // The pass bought for each zone, at most one a zone.
    platform::json::OrderedMap<std::int32_t, AdventurePremiumPassData> BoughtPremiumsInfo;
    // Pass purchases the store has paid that are not applied yet, by pass id in arrival order: saved
    // before the store is told, so a quit before the pass is applied loses none.
    std::vector<std::string> PendingPremiumPasses;
    adventure::BonusRewardsData BonusRewardsData;
    // The one-time choice of the map variant is still to be made.
    bool NeedToCheckMigration = true;
    // The player still plays the old adventure map with its zone, reward and pass configs.
    bool UseOldMapAndRewards = true;
    std::uint64_t ClaimedRewardsCount = 0;
    // Cells excavated on the whole map; the zones' requirements compare against it.
    std::uint64_t ExcavatedObjectCount = 0;
    ZoneCounters ClaimedRewardsByZone;
    ZoneCounters ExcavatedRewardsByZone;
    // The reward of each excavated cell by its id, fixed with its amounts evaluated.
    platform::json::OrderedMap<std::string, meta::rewards::UniversalRewardConfig> CalculatedRewards;
    // The player has entered the adventure at least once.
    platform::reactive::ReactiveProperty<bool> AdventureShown{false};
    // Some cell of the map can be excavated now.
    platform::reactive::ReactiveProperty<bool> HasUnlockedEntity{false};

    // Adds one to the zone's count, starting it at 1.
    static void OnNew(ZoneCounters& counters, std::int32_t zoneId);
    void OnNewExcavated(std::int32_t zoneId);
    void OnNewClaimed(std::int32_t zoneId);

    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::GlobalDirectoryPath();
    }
    std::string FileName() const override {
        return std::string(common::Constants::Adventure::ProgressDataName);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    friend bool operator==(const AdventureProgressData& left, const AdventureProgressData& right);

    // A flag is written as {"Value": flag, "HasValue": true}; only "Value" is read back. A stored
    // reward carries its computed members too, which are never read back; a stored reward whose
    // kind, rarity, item or region is no known value is dropped with a log line.
    static void Describe(platform::reflect::TypeBuilder<AdventureProgressData>& type);
};

class AdventureProgressData::ReadOnly : public userdata::UserDataReadOnly<AdventureProgressData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::vector<std::string>& PendingPremiumPasses() const { return Data().PendingPremiumPasses; }
    const platform::json::OrderedMap<std::int32_t, AdventurePremiumPassData>& BoughtPremiumsInfo() const {
        return Data().BoughtPremiumsInfo;
    }
    const adventure::BonusRewardsData& BonusRewardsData() const { return Data().BonusRewardsData; }
    bool NeedToCheckMigration() const { return Data().NeedToCheckMigration; }
    bool UseOldMapAndRewards() const { return Data().UseOldMapAndRewards; }
    std::uint64_t ClaimedRewardsCount() const { return Data().ClaimedRewardsCount; }
    std::uint64_t ExcavatedObjectCount() const { return Data().ExcavatedObjectCount; }
    const ZoneCounters& ClaimedRewardsByZone() const { return Data().ClaimedRewardsByZone; }
    const ZoneCounters& ExcavatedRewardsByZone() const { return Data().ExcavatedRewardsByZone; }
    // The value now, and every change.
    const platform::reactive::ReadOnlyReactiveProperty<bool>& AdventureShown() const {
        return Data().AdventureShown;
    }
    const platform::reactive::ReadOnlyReactiveProperty<bool>& HasUnlockedEntity() const {
        return Data().HasUnlockedEntity;
    }

    // The reward fixed for the cell, when one is stored under its id, is of the kind the cell gives
    // now and is not corrupted.
    std::optional<meta::rewards::UniversalRewardConfig> TryGetPreCalculatedReward(
        const AdventureEntityInfo& info) const;
    std::optional<meta::rewards::UniversalRewardConfig> TryGetPreCalculatedReward(
        const std::string& localId, config::UniversalRewardType cellRewardType) const;
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureProgressData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::adventure::AdventureProgressData>;
