/*
 * Drives an IAPRestoreService against an in-memory catalogue, promotion configs and user record.
 * The fixture fills these, hands the service lambdas and recorders, then initializes it, so a test
 * presses RestoreIAP and reads what was asked, paid, saved, shown and logged. One press runs from
 * the product mapping to the store lambda, through its callback to the payout, and ends in the
 * record, an analytics event and either the success stream or a popup. The fakes answer at once,
 * so results can be checked right after the call.
 */
#include "shop/IAPRestoreService.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/TobrinsPlatform.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "promotions/PromotionModeConfigs.h"
#include "shop/IAPConfig.h"
#include "shop/support/StoreLayerRecorders.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/IAPData.h"

namespace tobrins::shop {
namespace {

// The store owns "com.forever" (sold by "no_ads_any" and later "no_ads_twin") and nothing else.
class IAPRestoreServiceTest : public ::testing::Test {
protected:
    IAPRestoreServiceTest() {
        // The second number separates the products here: com.gems has 0 and stays out of the
        // restore mapping, while the two with 1 are candidates, com.android_only then dropping out
        // by its promotion's platform.
        catalogue_.AllProducts.insert_or_assign("com.gems", IAPProduct{"0.99", 0, {}, ""});
        catalogue_.AllProducts.insert_or_assign("com.android_only", IAPProduct{"1.99", 1, {}, ""});
        catalogue_.AllProducts.insert_or_assign("com.forever", IAPProduct{"3.99", 1, {}, ""});
        Promotion("gems_offer", "com.gems", common::TobrinsPlatform::Any);
        Promotion("android_no_ads", "com.android_only", common::TobrinsPlatform::Android);
        Promotion("no_ads_any", "com.forever", common::TobrinsPlatform::Any);
        Promotion("no_ads_twin", "com.forever", common::TobrinsPlatform::Any);

        IAPRestoreService::Services services;
        services.Catalogue = [this] { return &catalogue_; };
        services.Promotions = &configs_;
        services.Record = &record_;
        // Answers through the callback exactly once per request: with the first mapped pair whose
        // store id equals owned_, or with false and a default PurchaseInfo when none matches. It
        // reads owned_ at call time, so a test can change what the store owns between two presses.
        services.RestoreFromStore = [this](const IAPRestoreService::Mapping& mapping,
                                           const IAPRestoreService::RestoreCallback& callback) {
            asked_.push_back(mapping);
            for (const auto& [storeId, promotionId] : mapping) {
                if (storeId == owned_) {
                    PurchaseInfo info;
                    info.Id = promotionId;
                    info.ContentId = promotionId;
                    info.Product.DefinitionId = storeId;
                    info.IsRestoring = true;
                    callback(true, info);
                    return;
                }
            }
            callback(false, PurchaseInfo{});
        };
        // The id is noted before the answer is known, so paid_ counts payout attempts, including
        // those that payAnswer_ makes fail.
        services.Pay = [this](PurchaseInfo info) {
            paid_.push_back(info.Id);
            return platform::task::Task<bool>::FromResult(payAnswer_);
        };
        services.ForceSaveGlobal = [this] { ++saves_; };
        services.Analytics = &analytics_;
        services.ShowInfo = [this](const std::string& text, const std::string& title) {
            popups_.push_back(text + " / " + title);
        };
        service_ = std::make_unique<IAPRestoreService>(std::move(services));
        service_->Initialize();
        subscriptions_.Add(service_->SuccessRestoreStream().Subscribe([this](const auto&) { ++restored_; }));
    }

    // Registers a promotion in both tables: its content under the id, with the store product as
    // OfferId, and its parameters with the platform. The parameters can only be replaced as a
    // whole, so the current table is copied, extended and set again; setting just the new entry
    // would lose the earlier promotions.
    void Promotion(const std::string& id, const std::string& storeId, common::TobrinsPlatform platform) {
        promotions::PromotionContentConfigList content;
        content.OfferId = storeId;
        configs_.PromotionContent.insert_or_assign(id, content);
        promotions::PromotionsParametersConfig all = configs_.AllPromotionsParameters();
        promotions::PromotionParametersConfig parameters;
        parameters.Id = id;
        parameters.Platform = platform;
        all.insert_or_assign(id, parameters);
        configs_.SetAllPromotionsParameters(std::move(all));
    }

    // Returns null for a missing key, while an index past the recorded events throws from at().
    // The pointer leads into the recorded event, so read it before another restore adds events.
    const platform::json::Value* EventParameter(std::size_t index, const std::string& key) const {
        const auto& parameters = analytics_.events.at(index).Parameters;
        const auto found = parameters.find(key);
        return found == parameters.end() ? nullptr : &found->second;
    }

    platform::log::ScopedLogCapture log_;
    IAPConfig catalogue_;
    promotions::PromotionModeConfigs configs_;
    userdata::DetachedUserDataProxy<userdata::IAPData> record_;
    testing::RecordingAnalytics analytics_;
    std::string owned_ = "com.forever";
    bool payAnswer_ = true;
    std::vector<IAPRestoreService::Mapping> asked_;
    std::vector<std::string> paid_;
    std::vector<std::string> popups_;
    int saves_ = 0;
    int restored_ = 0;
    std::unique_ptr<IAPRestoreService> service_;
    // Members are destroyed in reverse order, so the subscription ends first, then the service,
    // and only then the records and recorders it holds pointers to. Keep these two at the end.
    platform::reactive::CompositeDisposable subscriptions_;
};

// Only non-consumables of this platform map, each to the first promotion in the contents' order.
TEST_F(IAPRestoreServiceTest, EachNonConsumableMapsToTheFirstPromotionOfThisPlatformThatSellsIt) {
    // Three products drop to one pair: com.gems is consumable, com.android_only is sold only by an
    // Android promotion, and com.forever keeps no_ads_any because no_ads_twin comes later.
    EXPECT_EQ(service_->NonConsumableProducts(), (IAPRestoreService::Mapping{{"com.forever", "no_ads_any"}}));
}

TEST_F(IAPRestoreServiceTest, RestoringTwicePaysOnceAndThenSaysItIsDone) {
    service_->RestoreIAP();
    EXPECT_EQ(paid_, std::vector<std::string>{"no_ads_any"});
    EXPECT_TRUE(record_.ReadOnly().IsPurchasesRestored());
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(restored_, 1);
    // Stops the test here if the count is off, since the lines below index the first event.
    ASSERT_EQ(analytics_.events.size(), 1U);
    EXPECT_EQ(analytics_.events[0].Name, "payout_restore");
    ASSERT_NE(EventParameter(0, "status"), nullptr);
    EXPECT_TRUE(EventParameter(0, "status")->AsBool());
    EXPECT_EQ(EventParameter(0, "productId")->AsString(), "no_ads_any");
    EXPECT_EQ(EventParameter(0, "offer_id")->AsString(), "com.forever");
    EXPECT_TRUE(popups_.empty());

    service_->RestoreIAP();
    // The record now says restored, so the second press ends before the store request and only
    // shows the popup; the counters keep their values from the first press.
    EXPECT_EQ(asked_.size(), 1U) << "the store is not asked again";
    EXPECT_EQ(paid_.size(), 1U);
    EXPECT_EQ(restored_, 1);
    EXPECT_EQ(popups_, std::vector<std::string>{"Purchase_Already_Restored / Restore_Purchase_Label"});
}

// Purchases count as restored only once something was given back: a later press may try again.
TEST_F(IAPRestoreServiceTest, ARestoreThatGivesNothingBackLeavesThePurchasesUnrestored) {
    struct Case {
        const char* name;
        std::string owned;
        bool payAnswer;
        std::size_t paid;
    };
    const std::vector<Case> cases{
        {"nothing owned", "", true, 0},
        {"owned, but the payout paid nothing", "com.forever", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owned_ = c.owned;
        payAnswer_ = c.payAnswer;
        paid_.clear();
        popups_.clear();
        service_->RestoreIAP();
        service_->RestoreIAP();
        // Two presses per case, so a failing payout is tried twice: 2 * 1 = 2 attempts, against 2
        // * 0 = 0 when nothing is owned. restored_, saves_ and the record are not reset between
        // cases and have to stay untouched through all four presses.
        EXPECT_EQ(paid_.size(), 2 * c.paid);
        EXPECT_FALSE(record_.ReadOnly().IsPurchasesRestored());
        EXPECT_EQ(restored_, 0);
        EXPECT_EQ(saves_, 0);
        EXPECT_EQ(popups_, std::vector<std::string>(2, "Restore_Purchase_Failed / Restore_Purchase_Label"));
    }
    ASSERT_FALSE(analytics_.events.empty());
    // Event 0 comes from the first press of the first case, where the store owned nothing.
    EXPECT_FALSE(EventParameter(0, "status")->AsBool());
    EXPECT_EQ(EventParameter(0, "offer_id")->AsString(), "");
}

TEST_F(IAPRestoreServiceTest, WithoutANonConsumableOfferThereIsNothingToRestore) {
    // The service holds a pointer to configs_, so erasing after Initialize still counts: the
    // mapping follows the contents as they are at the press. What remains is a consumable and an
    // Android offer, so the mapping is empty and the press ends with a log line, without store
    // request or popup.
    configs_.PromotionContent.erase(configs_.PromotionContent.find("no_ads_any"));
    configs_.PromotionContent.erase(configs_.PromotionContent.find("no_ads_twin"));
    service_->RestoreIAP();
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(popups_.empty());
    EXPECT_TRUE(log_.Contains("Non Consumable Products not found!"));
}

}  // namespace
}  // namespace tobrins::shop
