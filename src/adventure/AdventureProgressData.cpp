/*
 * Converts the player's adventure progress to and from its saved form, keeps its counters and
 * looks up rewards fixed earlier. Describe ties plain fields to their names, while the two
 * reactive flags and the reward map pass through getter and setter functions that translate to
 * small saved structs. On loading, each stored reward is checked before its numbers become
 * enumerations, and one that fails stays out of the map. TryGetPreCalculatedReward reads that same
 * map, so a dropped, mismatched or corrupted entry looks to its caller like a cell with nothing
 * stored.
 */
#include "adventure/AdventureProgressData.h"

#include <utility>

#include "adventure/AdventureEntityExtensions.h"
#include "adventure/AdventureEntityInfo.h"
#include "userdata/UserDataProxy.h"

#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {
namespace {

using meta::rewards::UniversalRewardConfig;
using platform::reactive::ReactiveProperty;

// The saved form of a flag.
struct SavedAdventureFlag {
    bool Value = false;
    // SaveFlag writes true here and LoadFlag ignores it, so a file with HasValue false still loads
    // its Value.
    bool HasValue = true;

    static void Describe(platform::reflect::TypeBuilder<SavedAdventureFlag>& type) {
        type.Name("SavedAdventureFlag")
            .Field("Value", &SavedAdventureFlag::Value)
            .Field("HasValue", &SavedAdventureFlag::HasValue);
    }
};

// The flag's member pointer is a template argument, so each instantiation is a plain function of
// the record alone, which Describe can pass as a getter without capturing which flag it serves.
template <ReactiveProperty<bool> AdventureProgressData::*Flag>
SavedAdventureFlag SaveFlag(const AdventureProgressData& record) {
    return SavedAdventureFlag{(record.*Flag).Value(), true};
}

template <ReactiveProperty<bool> AdventureProgressData::*Flag>
void LoadFlag(AdventureProgressData& record, SavedAdventureFlag flag) {
    (record.*Flag).SetValue(flag.Value);
}

// The saved form of a fixed reward: enumerations as their numbers, and the two computed members,
// which are written for readers of the file and never read back.
struct SavedAdventureReward {
    std::int32_t Type = static_cast<std::int32_t>(config::UniversalRewardType::None);
    std::optional<std::string> ValueFormula;
    std::string Source;
    std::string Id;
    std::int32_t Rarity = 0;
    std::int32_t ItemType = 0;
    float Multiplier = 1.0F;
    std::optional<std::string> LevelFormula;
    std::int32_t AdventureVisualType = 0;
    bool IsCorrupted = false;
    std::int32_t ReducedToIntegerMultiplier = 0;

    static void Describe(platform::reflect::TypeBuilder<SavedAdventureReward>& type) {
        type.Name("SavedAdventureReward")
            .Field("Type", &SavedAdventureReward::Type)
            .Field("ValueFormula", &SavedAdventureReward::ValueFormula)
            .Field("Source", &SavedAdventureReward::Source)
            .Field("Id", &SavedAdventureReward::Id)
            .Field("Rarity", &SavedAdventureReward::Rarity)
            .Field("ItemType", &SavedAdventureReward::ItemType)
            .Field("Multiplier", &SavedAdventureReward::Multiplier)
            .Field("LevelFormula", &SavedAdventureReward::LevelFormula)
            .Field("AdventureVisualType", &SavedAdventureReward::AdventureVisualType)
            .Field("IsCorrupted", &SavedAdventureReward::IsCorrupted)
            .Field("ReducedToIntegerMultiplier", &SavedAdventureReward::ReducedToIntegerMultiplier);
    }
};

using SavedRewards = platform::json::OrderedMap<std::string, SavedAdventureReward>;

// Both ends are in range: with first 0 and last 4, the values 0 and 4 pass while -1 and 5 fail.
bool IsStoredValueInRange(std::int32_t value, std::int32_t first, std::int32_t last) {
    return value >= first && value <= last;
}

// Checks all four numbers before any cast, so one bad number rejects the whole reward. The upper
// bounds are named enumerators: a value added after one of them is dropped on load until the bound
// here moves too.
std::optional<UniversalRewardConfig> RewardFromSaved(const SavedAdventureReward& saved) {
    if (!IsStoredValueInRange(saved.Type, 0, static_cast<std::int32_t>(config::UniversalRewardType::None)) ||
        !IsStoredValueInRange(saved.Rarity, 0, static_cast<std::int32_t>(common::RarityType::Magical)) ||
        !IsStoredValueInRange(saved.ItemType, 0,
                              static_cast<std::int32_t>(common::RareItemType::WorkerLimit)) ||
        !IsStoredValueInRange(saved.AdventureVisualType, 0,
                              static_cast<std::int32_t>(common::AdventureVisualTypes::England))) {
        return std::nullopt;
    }
    // The constructor takes the level formula before the multiplier, the reverse of their order in
    // the saved struct. The two computed members are not passed on.
    return UniversalRewardConfig(static_cast<config::UniversalRewardType>(saved.Type), saved.ValueFormula,
                                 saved.Source, saved.Id, static_cast<common::RarityType>(saved.Rarity),
                                 static_cast<common::RareItemType>(saved.ItemType), saved.LevelFormula,
                                 saved.Multiplier,
                                 static_cast<common::AdventureVisualTypes>(saved.AdventureVisualType));
}

SavedRewards SaveRewards(const AdventureProgressData& record) {
    SavedRewards saved;
    for (const auto& [localId, reward] : record.CalculatedRewards) {
        // The braces fill SavedAdventureReward by position, so this list must keep the order in
        // which the struct declares its fields.
        saved.insert_or_assign(
            localId,
            SavedAdventureReward{static_cast<std::int32_t>(reward.Type), reward.ValueFormula, reward.Source,
                                 reward.Id, static_cast<std::int32_t>(reward.Rarity),
                                 static_cast<std::int32_t>(reward.ItemType), reward.Multiplier,
                                 reward.LevelFormula, static_cast<std::int32_t>(reward.AdventureVisualType),
                                 reward.IsCorrupted(), reward.ReducedToIntegerMultiplier()});
    }
    return saved;
}

void LoadRewards(AdventureProgressData& record, SavedRewards saved) {
    // Loading replaces the rewards rather than merging them: without the clear, cells missing from
    // the stored map would keep their former rewards.
    record.CalculatedRewards.clear();
    for (const auto& [localId, reward] : saved) {
        if (std::optional<UniversalRewardConfig> loaded = RewardFromSaved(reward); loaded.has_value()) {
            record.CalculatedRewards.insert_or_assign(localId, std::move(*loaded));
        } else {
            // The cell's reward is then asked of the configs again when it is paid.
            platform::log::Logger::Error(
                "Adventure> The stored reward of cell {} names an unknown kind, rarity, item or region; "
                "it is dropped",
                localId);
        }
    }
}

}  // namespace

// The map holds no entry for a zone until its first cell is counted: for zone 3 the first call
// stores 1, the second makes it 2.
void AdventureProgressData::OnNew(ZoneCounters& counters, std::int32_t zoneId) {
    const auto found = counters.find(zoneId);
    if (found == counters.end()) {
        counters.insert_or_assign(zoneId, 1);
    } else {
        ++found->second;
    }
}

// Raises the total and the zone's count together, so that the two stay in step. The cell's reward
// is not stored here; CalculatedRewards is filled separately.
void AdventureProgressData::OnNewExcavated(std::int32_t zoneId) {
    ++ExcavatedObjectCount;
    OnNew(ExcavatedRewardsByZone, zoneId);
}

void AdventureProgressData::OnNewClaimed(std::int32_t zoneId) {
    ++ClaimedRewardsCount;
    OnNew(ClaimedRewardsByZone, zoneId);
}

// The flags are compared by their current values, not as reactive objects. A field added to the
// record must be added here as well, or two records differing only in it compare equal.
bool operator==(const AdventureProgressData& left, const AdventureProgressData& right) {
    return left.BoughtPremiumsInfo == right.BoughtPremiumsInfo &&
           left.PendingPremiumPasses == right.PendingPremiumPasses &&
           left.BonusRewardsData == right.BonusRewardsData &&
           left.NeedToCheckMigration == right.NeedToCheckMigration &&
           left.UseOldMapAndRewards == right.UseOldMapAndRewards &&
           left.ClaimedRewardsCount == right.ClaimedRewardsCount &&
           left.ExcavatedObjectCount == right.ExcavatedObjectCount &&
           left.ClaimedRewardsByZone == right.ClaimedRewardsByZone &&
           left.ExcavatedRewardsByZone == right.ExcavatedRewardsByZone &&
           left.CalculatedRewards == right.CalculatedRewards &&
           left.AdventureShown.Value() == right.AdventureShown.Value() &&
           left.HasUnlockedEntity.Value() == right.HasUnlockedEntity.Value();
}

// The names given here are the keys of the saved form, so renaming one cuts it off from data
// already stored. The last three members use Property because their saved shape differs from their
// type in memory.
void AdventureProgressData::Describe(platform::reflect::TypeBuilder<AdventureProgressData>& type) {
    type.Name("AdventureProgressData")
        .Field("BoughtPremiumsInfo", &AdventureProgressData::BoughtPremiumsInfo)
        .Field("PendingPremiumPasses", &AdventureProgressData::PendingPremiumPasses)
        .Field("BonusRewardsData", &AdventureProgressData::BonusRewardsData)
        .Field("NeedToCheckMigration", &AdventureProgressData::NeedToCheckMigration)
        .Field("UseOldMapAndRewards", &AdventureProgressData::UseOldMapAndRewards)
        .Field("ClaimedRewardsCount", &AdventureProgressData::ClaimedRewardsCount)
        .Field("ExcavatedObjectCount", &AdventureProgressData::ExcavatedObjectCount)
        .Field("ClaimedRewardsByZone", &AdventureProgressData::ClaimedRewardsByZone)
        .Field("ExcavatedRewardsByZone", &AdventureProgressData::ExcavatedRewardsByZone)
        .Property("CalculatedRewards", SaveRewards, LoadRewards)
        .Property("AdventureShown", SaveFlag<&AdventureProgressData::AdventureShown>,
                  LoadFlag<&AdventureProgressData::AdventureShown>)
        .Property("HasUnlockedEntity", SaveFlag<&AdventureProgressData::HasUnlockedEntity>,
                  LoadFlag<&AdventureProgressData::HasUnlockedEntity>);
}

// Takes the reward kind from the entity as it is now, which lets the other overload notice that a
// cell has changed since its reward was fixed.
std::optional<meta::rewards::UniversalRewardConfig>
AdventureProgressData::ReadOnly::TryGetPreCalculatedReward(const AdventureEntityInfo& info) const {
    return TryGetPreCalculatedReward(info.Entity.LocalId(),
                                     AdventureEntityExtensions::ToUniversalRewardType(info.Entity));
}

std::optional<meta::rewards::UniversalRewardConfig>
AdventureProgressData::ReadOnly::TryGetPreCalculatedReward(const std::string& localId,
                                                           config::UniversalRewardType cellRewardType) const {
    const auto found = Data().CalculatedRewards.find(localId);
    // The test against end comes first because the other two read the found entry. A reward stored
    // as a Chest for a cell that now gives a TimePotion fails the kind test, so the caller gets
    // nothing instead of an outdated reward.
    if (found == Data().CalculatedRewards.end() || found->second.Type != cellRewardType ||
        found->second.IsCorrupted()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace tobrins::adventure

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::AdventureProgressData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::adventure::AdventureProgressData>;
