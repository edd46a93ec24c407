#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/EventJettonsData.h"
#include "userdata/HistoryData.h"
#include "userdata/HudButtonData.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// Small pieces of state that several features keep across modes ("misc.json" in the global
// directory). Each member belongs to the feature named with it.
class MiscData final : public SavedRecord {
public:
    class ReadOnly;

    // Set and cleared by tutorial steps, tested by tutorial conditions.
    std::set<std::string> TutorialFlags;
    bool PlayableAdsBetweenLevels = false;
    // The latest offerwall point scores, oldest first.
    HistoryData<std::int32_t> OfferwallPointsHistory;
    // When the current offerwall kind ends (Unix seconds of the game clock).
    std::int64_t OfferwallEndTime = 0;
    bool IsBitLabsActive = false;
    // Level number (index + 1) to how often the player has moved on from that level.
    platform::json::OrderedMap<std::string, std::int32_t> LevelCompletionCounters;
    bool AdventureIntroCompassesClaimed = false;
    std::vector<HudButtonData> HudButtons;
    // Earned on a live event's field, waiting to be paid out.
    std::vector<EventJettonsData> EventJettonsCache;
    // How often the delayed-rewards promotion asked to confirm its closing in this run. Not saved:
    // it starts at 0 in every run.
    std::int32_t DelayedPromotionCloseConfirmationShownCount = 0;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::MiscData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    friend bool operator==(const MiscData& left, const MiscData& right) {
        return left.TutorialFlags == right.TutorialFlags &&
               left.PlayableAdsBetweenLevels == right.PlayableAdsBetweenLevels &&
               left.OfferwallPointsHistory.Values == right.OfferwallPointsHistory.Values &&
               left.OfferwallEndTime == right.OfferwallEndTime &&
               left.IsBitLabsActive == right.IsBitLabsActive &&
               left.LevelCompletionCounters == right.LevelCompletionCounters &&
               left.AdventureIntroCompassesClaimed == right.AdventureIntroCompassesClaimed &&
               left.HudButtons == right.HudButtons && left.EventJettonsCache == right.EventJettonsCache &&
               left.DelayedPromotionCloseConfirmationShownCount ==
                   right.DelayedPromotionCloseConfirmationShownCount;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MiscData>& type) {
        type.Name("MiscData")
            .Field("TutorialFlags", &MiscData::TutorialFlags, "tutorialFlags")
            .Field("PlayableAdsBetweenLevels", &MiscData::PlayableAdsBetweenLevels,
                   "playableAdsBetweenLevels")
            .Field("OfferwallPointsHistory", &MiscData::OfferwallPointsHistory, "offerwallPointsHistory")
            .Field("OfferwallEndTime", &MiscData::OfferwallEndTime, "offerwallEndTime")
            .Field("IsBitLabsActive", &MiscData::IsBitLabsActive, "isBitLabsActive")
            .Field("LevelCompletionCounters", &MiscData::LevelCompletionCounters, "levelCompletionCounters")
            .Field("AdventureIntroCompassesClaimed", &MiscData::AdventureIntroCompassesClaimed)
            .Field("HudButtons", &MiscData::HudButtons, "hudButtons")
            .Field("EventJettonsCache", &MiscData::EventJettonsCache, "eventJettonsCache");
    }
};

class MiscData::ReadOnly : public UserDataReadOnly<MiscData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::set<std::string>& TutorialFlags() const { return Data().TutorialFlags; }
    bool PlayableAdsBetweenLevels() const { return Data().PlayableAdsBetweenLevels; }
    bool IsBitLabsActive() const { return Data().IsBitLabsActive; }
    const platform::json::OrderedMap<std::string, std::int32_t>& LevelCompletionCounters() const {
        return Data().LevelCompletionCounters;
    }
    bool AdventureIntroCompassesClaimed() const { return Data().AdventureIntroCompassesClaimed; }
    std::int32_t DelayedPromotionCloseConfirmationShownCount() const {
        return Data().DelayedPromotionCloseConfirmationShownCount;
    }
    const std::vector<HudButtonData>& HudButtons() const { return Data().HudButtons; }
    const std::vector<EventJettonsData>& EventJettonsCache() const { return Data().EventJettonsCache; }

    std::int32_t OfferwallPointsHistoryLength() const { return Data().OfferwallPointsHistory.Length(); }
    // The largest stored score; 0 while none is stored.
    std::int32_t OfferwallPointsValue() const;
    // The newest stored score; 0 while none is stored.
    std::int32_t LastAddedOfferwallPointsValue() const;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::MiscData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::MiscData>;
