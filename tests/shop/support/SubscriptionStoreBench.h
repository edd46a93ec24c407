/*
 * Builds a ready store layer for subscription tests, with real IAPManager and
 * SubscriptionPurchaseProcessor objects over fake and recording collaborators. The constructor
 * starts the manager and steps the fake store until its queue is empty, so a test begins after
 * start-up. Tests then shape the ledger and the store's answers through the helpers and the public
 * members.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reactive/Event.h"
#include "platform/reactive/Subject.h"
#include "platform/sdk/StoreTypes.h"
#include "shop/IAPConfig.h"
#include "shop/IAPManager.h"
#include "shop/SubscriptionPurchaseProcessor.h"
#include "shop/support/CountingBlackout.h"
#include "shop/support/FakeStore.h"
#include "shop/support/RecordingStarter.h"
#include "shop/support/StoreLayerRecorders.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/IAPData.h"
#include "userdata/PurchaseCacheData.h"

namespace tobrins::shop::testing {

// The store side of the VIP subscription: three subscription plans in the fake store (the monthly
// and the weekly in one overlap group, the solo plan in none), the purchase ledger, a recording
// purchase starter and the subscription processor over them.
struct SubscriptionStoreBench {
    static constexpr const char* Monthly = "com.test.vip_month";
    static constexpr const char* Weekly = "com.test.vip_week";
    static constexpr const char* Solo = "com.test.vip_solo";

    static IAPConfig Catalogue() {
        IAPConfig config;
        for (const char* plan : {Monthly, Weekly, Solo}) {
            config.AllProducts.insert_or_assign(plan, IAPProduct{"4.99", 2, {}, ""});
        }
        // One group with two plans. Solo is in AllProducts but in no group, which gives tests a
        // plan without overlap.
        config.OverlappingProducts = {{Monthly, Weekly}};
        return config;
    }

    // An active, renewing subscription. Tests change single flags on the result and hand it to
    // FakeStore::SetSubscriptionInfo.
    static platform::sdk::SubscriptionInfo Running(const std::string& plan, std::int64_t expireDate = 0) {
        platform::sdk::SubscriptionInfo info;
        info.ProductId = plan;
        info.IsSubscribed = platform::sdk::StoreFlag::True;
        info.IsExpired = platform::sdk::StoreFlag::False;
        info.IsCancelled = platform::sdk::StoreFlag::False;
        info.IsAutoRenewing = platform::sdk::StoreFlag::True;
        info.ExpireDate = expireDate;
        return info;
    }

    SubscriptionStoreBench() {
        manager.Initialize(config);
        manager.TryInitializePurchasing();
        // Runs the start-up answers queued so far; until they run, FakeStore::FindProduct returns
        // nothing.
        store.StepAll();
    }

    void AddToPurchaseCache(const std::string& plan) {
        userdata::PurchaseCacheData entry;
        entry.Id = plan;
        entry.DefinitionId = plan;
        // Keyed by plan, then by event type, so a second call for the same plan replaces its Main
        // entry.
        purchases.ReadWrite().PurchaseCache[plan].insert_or_assign(common::EventType::Main, entry);
    }
    void AddSuccessTransaction(const std::string& transactionId, const std::string& plan) {
        purchases.ReadWrite().SuccessTransactions.insert_or_assign(transactionId, plan);
    }

    // Members are constructed in this order. The manager is passed the store and analytics, and
    // the processor nearly everything above it, so each must stay below what it is given.
    IAPConfig config = Catalogue();
    FakeStore store;
    RecordingAnalytics analytics;
    // The one recorder is passed twice because it is both the analytics and the error reporter.
    IAPManager manager{store, analytics, analytics};
    userdata::DetachedUserDataProxy<userdata::IAPData> purchases;
    platform::reactive::Subject<std::string> managerAutoRenewed;
    platform::reactive::Event<bool> pause;
    CountingBlackout blackout;
    RecordingStarter starter;
    SubscriptionPurchaseProcessor processor{starter, pause,     blackout,          manager,
                                            config,  purchases, managerAutoRenewed};
};

}  // namespace tobrins::shop::testing
