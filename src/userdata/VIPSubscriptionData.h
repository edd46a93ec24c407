#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The VIP subscription's state ("vipSubscribe.json" in the global directory).
class VIPSubscriptionData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    // The offer a subscription was bought from; both ids are absent in an empty info.
    struct SubscriptionInfo {
        std::optional<std::string> PromotionId;
        std::optional<std::string> ContentId;

        friend bool operator==(const SubscriptionInfo&, const SubscriptionInfo&) = default;

        template <int = 0>
        static void Describe(platform::reflect::TypeBuilder<SubscriptionInfo>& type) {
            type.Name("VIPSubscriptionData.SubscriptionInfo")
                .Field("PromotionId", &SubscriptionInfo::PromotionId)
                .Field("ContentId", &SubscriptionInfo::ContentId);
        }
    };

    // Seconds of the current period.
    std::int64_t Duration = 0;
    // Unix seconds of the game clock at the start of the current period.
    std::int64_t PurchaseTime = 0;
    bool IsActive = false;
    bool IsPurchased = false;
    // Never cleared once set.
    bool IsActivedAtLeastOnce = false;
    // Started and not yet confirmed by the store.
    SubscriptionInfo PendingPurchaseInfo;
    SubscriptionInfo BoughtPurchaseInfo;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::VIPSubscribeData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    std::int32_t Version() const override { return 0; }

    // Switching the perks on also notes that the subscription has been active once.
    void SetIsActive(bool value) {
        IsActive = value;
        IsActivedAtLeastOnce = IsActivedAtLeastOnce || value;
    }

    friend bool operator==(const VIPSubscriptionData& left, const VIPSubscriptionData& right) {
        return left.Duration == right.Duration && left.PurchaseTime == right.PurchaseTime &&
               left.IsActive == right.IsActive && left.IsPurchased == right.IsPurchased &&
               left.IsActivedAtLeastOnce == right.IsActivedAtLeastOnce &&
               left.PendingPurchaseInfo == right.PendingPurchaseInfo &&
               left.BoughtPurchaseInfo == right.BoughtPurchaseInfo;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<VIPSubscriptionData>& type) {
        type.Name("VIPSubscriptionData")
            .Field("Duration", &VIPSubscriptionData::Duration)
            .Field("PurchaseTime", &VIPSubscriptionData::PurchaseTime)
            .Field("IsActive", &VIPSubscriptionData::IsActive)
            .Field("IsPurchased", &VIPSubscriptionData::IsPurchased)
            .Field("IsActivedAtLeastOnce", &VIPSubscriptionData::IsActivedAtLeastOnce, "isActivedAtLeastOnce")
            .Field("PendingPurchaseInfo", &VIPSubscriptionData::PendingPurchaseInfo)
            .Field("BoughtPurchaseInfo", &VIPSubscriptionData::BoughtPurchaseInfo)
            .Property("Version", [](const VIPSubscriptionData& record) { return record.Version(); });
    }
};

class VIPSubscriptionData::ReadOnly : public UserDataReadOnly<VIPSubscriptionData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    std::int64_t Duration() const { return Data().Duration; }
    std::int64_t PurchaseTime() const { return Data().PurchaseTime; }
    bool IsActive() const { return Data().IsActive; }
    bool IsPurchased() const { return Data().IsPurchased; }
    const SubscriptionInfo& PendingPurchaseInfo() const { return Data().PendingPurchaseInfo; }
    const SubscriptionInfo& BoughtPurchaseInfo() const { return Data().BoughtPurchaseInfo; }
    // Files from before the flag was kept only know that the subscription is active now.
    bool IsActivatedAtLeastOnce() const { return Data().IsActivedAtLeastOnce || Data().IsActive; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::VIPSubscriptionData::SubscriptionInfo)
TOBRINS_REFLECT_EXTERN(tobrins::userdata::VIPSubscriptionData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::VIPSubscriptionData>;
