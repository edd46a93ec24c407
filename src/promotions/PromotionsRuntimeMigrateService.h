#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Version.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "promotions/BasePromotionController.h"
#include "promotions/IPromotionsRuntimeMigrateService.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::promotions {

// Brings the saved promotions in line with the configs in use: renames the ids of the older naming,
// drops active offers that lost their config or content, stamps missing versions and start times, and
// keeps permanent no-ads offers and the VIP subscription from being sold twice or to players whose
// install campaign is not meant to see them. Keeps no state; a second run changes nothing.
class PromotionsRuntimeMigrateService final : public BasePromotionController,
                                              public IPromotionsRuntimeMigrateService {
public:
    // The balance version from which the ids of the older naming are renamed and no-ads offers saved
    // before it skip the campaign test.
    static constexpr common::Version NamingVersion{2, 38, 0, -1};

    struct Sources {
        // The balance version of the mode that runs, as its record keeps it ("2.38.0").
        std::function<std::string()> CurrentBalanceVersion;
        // Whether the mega promotions config has an entry for the id.
        std::function<bool(const std::string& megaPromotionId)> HasMegaPromotionConfig;
    };

    PromotionsRuntimeMigrateService(userdata::IUserDataProxy<PromotionsData>& data,
                                    const PromotionModeConfigs& configs,
                                    PromotionSegmentationController& segmentation,
                                    CampaignCheck isCampaignActive, Sources sources);

    // The full migration.
    void UpdateFromConfig();
    // The config synchronisation alone: removes active offers without config or content.
    void SyncConfigs() override;
    // The ids that the synchronisation removed.
    platform::reactive::Observable<std::string> AnyPromotionClosed() const { return anyPromotionClosed_; }

private:
    void RenameOldIds(PromotionsData& record) const;
    void StampVersionsAndStarts(PromotionsData& record, const std::string& version) const;
    void UnlockOldNoAdsOffers(PromotionsData& record) const;
    void KeepNoAdsAndSubscriptionApart(PromotionsData& record) const;
    // Blocks every standard promotion whose config passes the test.
    void BlockEvery(
        PromotionsData& record,
        const std::function<bool(const std::string& id, const PromotionParametersConfig&)>& test) const;

    std::optional<common::Version> CurrentVersion() const;
    // The content the promotion offers now, or none.
    std::optional<PromotionContentConfigList> CurrentContent(const std::string& promotionId) const;
    // A standard or special promotion whose current content switches ads off for good.
    bool IsPermanentNoAdsOffer(const std::string& id, const PromotionParametersConfig& config) const;

    userdata::IUserDataProxy<PromotionsData>& data_;
    PromotionSegmentationController& segmentation_;
    Sources sources_;
    platform::reactive::Subject<std::string> anyPromotionClosed_;
    mutable bool unreadableVersionLogged_ = false;
};

}  // namespace tobrins::promotions
