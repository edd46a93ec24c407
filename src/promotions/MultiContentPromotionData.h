/*
 * Holds the saved record of the multi-content promotion and the read-only view over it. The record
 * names its own directory, file name and JSON settings for the user data classes, and Describe
 * lists its fields for reflection. Other code reads through ReadOnly, whose accessors return
 * references into the same record instead of copies. A field added to the record has to be added
 * to its equality, its Describe and its ReadOnly view as well.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/PriceType.h"
#include "promotions/PromotionContentData.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::promotions {

// One content of the running multi-content offer: how it is paid, whether it was bought, and its
// rewards with amounts (and chest contents) fixed at activation.
struct PromotionMultiContentItemsData {
    std::string ContentId;
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it inside the struct.
    promotions::PriceType PriceType = promotions::PriceType::Real;
    std::string OfferId;
    bool IsPurchased = false;
    std::vector<PromotionContentData> Items;

    // Compares member by member, so two entries with the same offer but a different purchase flag
    // or different items are unequal.
    friend bool operator==(const PromotionMultiContentItemsData&,
                           const PromotionMultiContentItemsData&) = default;

    // As a template, the body is compiled only where it is instantiated. The extern declaration at
    // the end of the header keeps that out of each including file.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionMultiContentItemsData>& type) {
        using D = PromotionMultiContentItemsData;
        type.Name("PromotionMultiContentItemsData")
            .Field("ContentId", &D::ContentId, "contentId")
            .Field("PriceType", &D::PriceType, "priceType")
            .Field("OfferId", &D::OfferId, "offerId")
            .Field("IsPurchased", &D::IsPurchased, "isPurchased")
            .Field("Items", &D::Items, "items");
    }
};

// The multi-content promotion's saved state in the mode directory: the current (or last) offer with
// its contents, and when each offer's runs ended.
class MultiContentPromotionData final : public userdata::SavedRecord {
public:
    // Only declared here. Its accessors read the record's members, so it is defined once the
    // record is complete.
    class ReadOnly;

    std::string PromotionId;
    std::string IconName;
    std::int64_t EndTimestamp = 0;
    bool IsActive = false;
    std::string TitleKey;
    std::string DescriptionKey;
    bool ShowConfirmationPopup = false;
    // In config order; kept after the end until the next activation.
    std::vector<PromotionMultiContentItemsData> CurrentContentData;
    // Promotion id -> the times its runs ended, oldest first.
    std::map<std::string, std::vector<std::int64_t>> History;

    // The folder is asked for on each call and not stored, so the path follows whatever the saver
    // reports at that moment.
    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::MultiContentPromotionData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    // Written out by hand over the record's own fields, and the base class takes no part. A field
    // missing from this list could change without the two records comparing as different.
    friend bool operator==(const MultiContentPromotionData& left, const MultiContentPromotionData& right) {
        return left.PromotionId == right.PromotionId && left.IconName == right.IconName &&
               left.EndTimestamp == right.EndTimestamp && left.IsActive == right.IsActive &&
               left.TitleKey == right.TitleKey && left.DescriptionKey == right.DescriptionKey &&
               left.ShowConfirmationPopup == right.ShowConfirmationPopup &&
               left.CurrentContentData == right.CurrentContentData && left.History == right.History;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MultiContentPromotionData>& type) {
        using D = MultiContentPromotionData;
        // The first name in each line matches the C++ member and the last one is its camel-case
        // form. Changing a written name would leave values stored under the old one unmatched.
        type.Name("MultiContentPromotionData")
            .Field("PromotionId", &D::PromotionId, "promotionId")
            .Field("IconName", &D::IconName, "iconName")
            .Field("EndTimestamp", &D::EndTimestamp, "endTimestamp")
            .Field("IsActive", &D::IsActive, "isActive")
            .Field("TitleKey", &D::TitleKey, "titleKey")
            .Field("DescriptionKey", &D::DescriptionKey, "descriptionKey")
            .Field("ShowConfirmationPopup", &D::ShowConfirmationPopup, "showConfirmationPopup")
            .Field("CurrentContentData", &D::CurrentContentData, "currentContentData")
            .Field("History", &D::History, "history");
    }
};

// The inherited constructors are the only way to make a view. The references it hands out are
// valid only as long as the record and the field behind them, so a change to the record shows
// through them.
class MultiContentPromotionData::ReadOnly : public userdata::UserDataReadOnly<MultiContentPromotionData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::string& PromotionId() const { return Data().PromotionId; }
    const std::string& IconName() const { return Data().IconName; }
    std::int64_t EndTimestamp() const { return Data().EndTimestamp; }
    bool IsActive() const { return Data().IsActive; }
    const std::string& TitleKey() const { return Data().TitleKey; }
    const std::string& DescriptionKey() const { return Data().DescriptionKey; }
    bool ShowConfirmationPopup() const { return Data().ShowConfirmationPopup; }
    const std::vector<PromotionMultiContentItemsData>& CurrentContentData() const {
        return Data().CurrentContentData;
    }
    // The map is const, so look an id up with find or contains. The indexing operator does not
    // compile on it, which also keeps a lookup from adding an empty entry.
    const std::map<std::string, std::vector<std::int64_t>>& History() const { return Data().History; }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionMultiContentItemsData)
TOBRINS_REFLECT_EXTERN(tobrins::promotions::MultiContentPromotionData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::MultiContentPromotionData>;
