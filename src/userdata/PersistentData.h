#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// Analytics events of the level and mystery-page milestones that could not be sent without a
// connection; they wait here until one is back.
struct CashedOfflineEvents {
    std::vector<std::int32_t> Levels;
    std::vector<platform::numeric::BigInteger> MysteryPages;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CashedOfflineEvents>& type) {
        type.Name("CashedOfflineEvents")
            .Field("Levels", &CashedOfflineEvents::Levels, "levels")
            .Field("MysteryPages", &CashedOfflineEvents::MysteryPages, "mysteryPages");
    }
};

// The first record of every mode ("persistent.json" in the mode's directory): the player's level
// there, the last visit, the device the progress began on, and the flags of features too small for
// a record of their own. Every mode keeps its own copy, and the copy is replaced at every change of
// mode, so readers go through the mode container's proxy each time.
class PersistentData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    // A new record belongs to this device and counts as visited now.
    PersistentData();

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    // The device on which this mode's progress began; a restored or moved progress keeps it.
    std::string ID;
    // Unix seconds of the game clock at the last moment the player was known to be in the mode.
    std::int64_t LastVisitTimeUtc = 0;
    CashedOfflineEvents CashedInOfflineEvents;
    std::int32_t LastLevelWithMisterypage = 0;
    std::int64_t LastFreeWorkerSpawnUtc = 0;
    // Until when the ad-doubled income runs (Unix seconds).
    std::int64_t AdsIncomeEndTimeLocal = 0;
    bool IsRateUsShowed = false;
    bool ChainPromotionShown = false;
    bool ChainPromotionNextItemPresented = false;
    std::int32_t IDFAShowedCount = 0;
    bool IsUserDataDamagedBySpaceEvent = false;
    bool IsNextLevelLoadedAfterDamagedBySpaceEvent = false;
    bool ForceNextLevelLoading = false;
    // The player's level in this mode, from 0 (players see it plus one).
    std::int32_t Level = 0;

    static void Describe(platform::reflect::TypeBuilder<PersistentData>& type);
};

class PersistentData::ReadOnly : public UserDataReadOnly<PersistentData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::string& ID() const { return Data().ID; }
    std::int64_t LastVisitTimeUtc() const { return Data().LastVisitTimeUtc; }
    std::int32_t Level() const { return Data().Level; }
    std::int64_t LastFreeWorkerSpawnUtc() const { return Data().LastFreeWorkerSpawnUtc; }
    std::int64_t AdsIncomeEndTimeLocal() const { return Data().AdsIncomeEndTimeLocal; }
    bool IsRateUsShowed() const { return Data().IsRateUsShowed; }
    bool ChainPromotionShown() const { return Data().ChainPromotionShown; }
    bool ChainPromotionNextItemPresented() const { return Data().ChainPromotionNextItemPresented; }
    std::int32_t IDFAShowedCount() const { return Data().IDFAShowedCount; }
    bool IsUserDataDamagedBySpaceEvent() const { return Data().IsUserDataDamagedBySpaceEvent; }
    bool IsNextLevelLoadedAfterDamagedBySpaceEvent() const {
        return Data().IsNextLevelLoadedAfterDamagedBySpaceEvent;
    }
    bool ForceNextLevelLoading() const { return Data().ForceNextLevelLoading; }
    std::int32_t LastLevelWithMisterypage() const { return Data().LastLevelWithMisterypage; }
    const CashedOfflineEvents& CashedInOfflineEvents() const { return Data().CashedInOfflineEvents; }
    std::int32_t CashedOfflineLevelsCount() const {
        return static_cast<std::int32_t>(Data().CashedInOfflineEvents.Levels.size());
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::CashedOfflineEvents)
TOBRINS_REFLECT_EXTERN(tobrins::userdata::PersistentData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::PersistentData>;
