#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/PromotionDelayedRewardsContentItemsData.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::promotions {

// The delayed-rewards promotion's saved state in the mode directory. A mode activates at most one
// such promotion, ever (`ActivePreviously`).
class DelayedRewardsPromotionData final : public userdata::SavedRecord {
public:
    std::string PromotionId;
    std::string ContentId;
    std::string IconName;
    // Unix seconds of the activation; 0 once it ended.
    std::int64_t StartDate = 0;
    // The end of the offer before it is bought.
    std::int64_t EndPromotionTimestamp = 0;
    bool IsActive = false;
    bool ActivePreviously = false;
    bool IsPurchased = false;
    // The base of the day count.
    std::int64_t PurchasedUtcTime = 0;
    std::int32_t PurchasedLevel = 0;
    // Bought, but its configuration is gone: it is being wound up.
    bool ForcedShown = false;
    bool ShowConfirmationPopup = false;
    bool HasBeenViewed = false;
    // The packs, in configuration order.
    std::vector<PromotionDelayedRewardsContentItemsData> CurrentContentData;

    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::DelayedRewardsPromotionData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DelayedRewardsPromotionData>& type) {
        using D = DelayedRewardsPromotionData;
        type.Name("DelayedRewardsPromotionData")
            .Field("PromotionId", &D::PromotionId, "promotionId")
            .Field("ContentId", &D::ContentId, "contentId")
            .Field("IconName", &D::IconName, "iconName")
            .Field("StartDate", &D::StartDate, "startDate")
            .Field("EndPromotionTimestamp", &D::EndPromotionTimestamp, "endPromotionTimestamp")
            .Field("IsActive", &D::IsActive, "isActive")
            .Field("ActivePreviously", &D::ActivePreviously, "activePreviously")
            .Field("IsPurchased", &D::IsPurchased, "isPurchased")
            .Field("PurchasedUtcTime", &D::PurchasedUtcTime, "purchasedUtcTime")
            .Field("PurchasedLevel", &D::PurchasedLevel, "purchasedLevel")
            .Field("ForcedShown", &D::ForcedShown, "forcedShown")
            .Field("ShowConfirmationPopup", &D::ShowConfirmationPopup, "showConfirmationPopup")
            .Field("HasBeenViewed", &D::HasBeenViewed, "hasBeenViewed")
            .Field("CurrentContentData", &D::CurrentContentData, "currentContentData");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::DelayedRewardsPromotionData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::DelayedRewardsPromotionData>;
