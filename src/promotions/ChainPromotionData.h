#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/PromotionChainContentConfig.h"
#include "promotions/PromotionContentData.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::promotions {

// One link of the running chain as saved: its price, its number and its rewards, evaluated (and a
// chest's contents rolled) when it entered the saved window.
struct PromotionChainContentItemsData {
    ChainContentItemPriceType PriceType = ChainContentItemPriceType::Free;
    std::int32_t Number = 0;
    std::string AndroidId;
    std::string IOSId;
    std::vector<PromotionContentData> Items;

    // The store product id of a real-money link.
    const std::string& OfferId() const { return AndroidId; }

    friend bool operator==(const PromotionChainContentItemsData&,
                           const PromotionChainContentItemsData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionChainContentItemsData>& type) {
        using D = PromotionChainContentItemsData;
        type.Name("PromotionChainContentItemsData")
            .Field("PriceType", &D::PriceType, "priceType")
            .Field("Number", &D::Number, "number")
            .Field("AndroidId", &D::AndroidId, "androidId")
            .Field("IOSId", &D::IOSId, "iOSId")
            .Field("Items", &D::Items, "items");
    }
};

// The chain promotion's saved state in the mode directory: the running (or last) chain, the window of
// its current and next links, and when each chain's runs ended.
class ChainPromotionData final : public userdata::SavedRecord {
public:
    class ReadOnly;

    std::string PromotionId;
    std::string ContentId;
    std::string IconName;
    // Links taken in this run; the current link has number CurrentIndex + 1.
    std::int32_t CurrentIndex = 0;
    std::int64_t StartDate = 0;
    std::int64_t Duration = 0;
    bool IsInfinite = false;
    bool IsActive = false;
    // The current link first, then up to nine following ones; absent in a new record.
    std::optional<std::vector<PromotionChainContentItemsData>> CurrentContentData;
    // Promotion id -> the times its runs ended, oldest first.
    std::map<std::string, std::vector<std::int64_t>> History;

    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::ChainPromotionData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    friend bool operator==(const ChainPromotionData& left, const ChainPromotionData& right) {
        return left.PromotionId == right.PromotionId && left.ContentId == right.ContentId &&
               left.IconName == right.IconName && left.CurrentIndex == right.CurrentIndex &&
               left.StartDate == right.StartDate && left.Duration == right.Duration &&
               left.IsInfinite == right.IsInfinite && left.IsActive == right.IsActive &&
               left.CurrentContentData == right.CurrentContentData && left.History == right.History;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ChainPromotionData>& type) {
        using D = ChainPromotionData;
        type.Name("ChainPromotionData")
            .Field("PromotionId", &D::PromotionId, "promotionId")
            .Field("ContentId", &D::ContentId, "contentId")
            .Field("IconName", &D::IconName, "iconName")
            .Field("CurrentIndex", &D::CurrentIndex, "currentIndex")
            .Field("StartDate", &D::StartDate, "startDate")
            .Field("Duration", &D::Duration, "duration")
            .Field("IsInfinite", &D::IsInfinite, "isInfinite")
            .Field("IsActive", &D::IsActive, "isActive")
            .Field("CurrentContentData", &D::CurrentContentData, "currentContentData")
            .Field("History", &D::History, "history");
    }
};

class ChainPromotionData::ReadOnly : public userdata::UserDataReadOnly<ChainPromotionData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::string& PromotionId() const { return Data().PromotionId; }
    const std::string& ContentId() const { return Data().ContentId; }
    const std::string& IconName() const { return Data().IconName; }
    std::int32_t CurrentIndex() const { return Data().CurrentIndex; }
    std::int64_t StartDate() const { return Data().StartDate; }
    std::int64_t Duration() const { return Data().Duration; }
    bool IsInfinite() const { return Data().IsInfinite; }
    bool IsActive() const { return Data().IsActive; }
    const std::optional<std::vector<PromotionChainContentItemsData>>& CurrentContentData() const {
        return Data().CurrentContentData;
    }
    const std::map<std::string, std::vector<std::int64_t>>& History() const { return Data().History; }
    // The first link of the window; none when it is empty or absent.
    const PromotionChainContentItemsData* CurrentLink() const {
        const auto& window = Data().CurrentContentData;
        return window && !window->empty() ? &window->front() : nullptr;
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionChainContentItemsData)
TOBRINS_REFLECT_EXTERN(tobrins::promotions::ChainPromotionData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::ChainPromotionData>;
