#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "config/ContentConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/RubyPromotionRewardState.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::promotions {

// One reward of the running ruby pass with its state.
struct RubyPromotionLevelRewardData {
    bool IsPremium = false;
    config::ContentConfig Reward;
    RubyPromotionRewardState State = RubyPromotionRewardState::LevelLocked;

    // Moves a locked reward to unlocked; any other state stays.
    bool TryUnlock() {
        if (State != RubyPromotionRewardState::LevelLocked) {
            return false;
        }
        State = RubyPromotionRewardState::LevelUnlocked;
        return true;
    }

    friend bool operator==(const RubyPromotionLevelRewardData&,
                           const RubyPromotionLevelRewardData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RubyPromotionLevelRewardData>& type) {
        type.Name("RubyPromotionLevelRewardData")
            .Field("IsPremium", &RubyPromotionLevelRewardData::IsPremium, "isPremium")
            .Field("Reward", &RubyPromotionLevelRewardData::Reward, "reward")
            .Field("State", &RubyPromotionLevelRewardData::State, "state");
    }
};

using RubyPromotionLevelRewards =
    platform::json::OrderedMap<std::int32_t, std::vector<RubyPromotionLevelRewardData>>;

// The ruby pass of the mode ("rubyPromotion.json"): at most one runs at a time; an ended one keeps
// its fields until the next starts.
class RubyPromotionData final : public userdata::SavedRecord {
public:
    std::string PromotionId;
    std::string ContentId;
    // Unix seconds; 0: the pass does not end by time.
    std::int64_t EndPromotionTimestamp = 0;
    // The level index at which a pass without end time ends; below 1: never.
    std::int64_t EndPromotionLevel = 0;
    bool IsActive = false;
    std::string AndroidId;
    std::string IOSId;
    std::string BonusAmount;
    bool IsPurchased = false;
    bool ShowConfirmationPopup = false;
    bool HasBeenViewed = false;
    // By level key, in the content's order.
    RubyPromotionLevelRewards LevelRewards;
    bool InfoShown = false;

    bool CanEndByTime() const { return EndPromotionTimestamp != 0; }
    // The purchase's offer id, the same on every platform.
    const std::string& OfferId() const { return AndroidId; }

    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::RubyPromotionData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RubyPromotionData>& type) {
        using D = RubyPromotionData;
        type.Name("RubyPromotionData")
            .Field("PromotionId", &D::PromotionId, "promotionId")
            .Field("ContentId", &D::ContentId, "contentId")
            .Field("EndPromotionTimestamp", &D::EndPromotionTimestamp, "endPromotionTimestamp")
            .Field("EndPromotionLevel", &D::EndPromotionLevel, "endPromotionLevel")
            .Field("IsActive", &D::IsActive, "isActive")
            .Field("AndroidId", &D::AndroidId, "androidId")
            .Field("IOSId", &D::IOSId, "iOSId")
            .Field("BonusAmount", &D::BonusAmount, "bonusText")
            .Field("IsPurchased", &D::IsPurchased, "isPurchased")
            .Field("ShowConfirmationPopup", &D::ShowConfirmationPopup, "showConfirmationPopup")
            .Field("HasBeenViewed", &D::HasBeenViewed, "hasBeenViewed")
            .Field("LevelRewards", &D::LevelRewards, "rewards")
            .Field("InfoShown", &D::InfoShown, "introShown");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::RubyPromotionLevelRewardData)
TOBRINS_REFLECT_EXTERN(tobrins::promotions::RubyPromotionData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::RubyPromotionData>;
