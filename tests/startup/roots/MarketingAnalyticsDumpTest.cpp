// A gem pack bought in the default pack with the player's consent given: the desktop store of a
// development build completes the purchase on the spot, and the dump back end holds the purchase's
// marketing events.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AnalyticsDumpLines.h"
#include "RootsTestSupport.h"
#include "platform/log/LogMessage.h"
#include "platform/reactive/Disposable.h"
#include "server/peer/LoopbackGameServer.h"
#include "shop/IAPManager.h"
#include "shop/Payout.h"
#include "shop/PurchaseInfo.h"
#include "shop/ShopPurchaseProcessor.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/PurchasesModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/SpecificConfigContainer.h"

namespace tobrins::startup {
namespace {

// Boots the game against a loopback server, buys the first gem pack of the default config through
// the purchase processor, then checks the analytics events found under the save directory. The
// order matters: the server's replies and address are set before Boot(), the buy waits until the
// store is initialized, and the dump is read only after Quit().
class MarketingAnalyticsDumpTest : public test_support::RootsFixture {
protected:
    MarketingAnalyticsDumpTest() {
        // Written in the constructor, so the consent is on disk before the test body calls Boot().
        Write("gdpr.json", R"({"IsGdprAccepted":true,"TCFv2FlowAccepted":false})");
    }
};

TEST_F(MarketingAnalyticsDumpTest, ALocalGemPackPurchaseDumpsTheFirstPurchaseAndTheTypedPurchase) {
#if !TOBRINS_DEV_BUILD
    GTEST_SKIP() << "the desktop store sells in development builds only";
#else
    // Purchases start only while the game server answers.
    server::testing::LoopbackGameServer peer;
    peer.On("time/current", [](const server::testing::LoopbackGameServer::Request&) {
        // Built inside the handler, so each request gets the time at which it is answered.
        return server::testing::LoopbackGameServer::Json("{\"time\": " + std::to_string(ServerNowUtc()) +
                                                         "}");
    });
    peer.On("game/start", [](const server::testing::LoopbackGameServer::Request&) {
        return server::testing::LoopbackGameServer::Json(
            R"({"at": "SECRET-AT", "user": {"id": 42}, "game": {"session": {"id": 5}}})");
    });
    peer.On("profile/save", [](const server::testing::LoopbackGameServer::Request&) {
        return server::testing::LoopbackGameServer::Json(R"({"version": 1})");
    });
    gameServerUri_ = peer.BaseUri();
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));
    // The store answers on a later turn, and retries a while after a refusal.
    ASSERT_TRUE(RunUntilInRealTime([this] { return root_->Purchases().IAPManager().IsInitialized(); }));
    const auto& gems = root_->Records().SpecificConfigContainer().Shop.Gems;
    ASSERT_FALSE(gems.empty()) << "the default pack sells no gem pack";
    const std::string slotId = gems.begin()->first;
    const std::string offerId = gems.begin()->second.OfferId;
    bool paid = false;
    shop::ShopPurchaseProcessor& processor = Game()->Purchases().ShopPurchaseProcessor();
    // Subscribed before the buy, so a completion raised inside HandleIapBuy itself is not missed.
    platform::reactive::Disposable watch =
        processor.PurchasedStream().Subscribe([&paid](const shop::PurchaseInfo&) { paid = true; });
    shop::Payout payout;
    processor.HandleIapBuy(slotId, std::string(), offerId, payout, nullptr, nullptr);
    // The lambda runs only when the wait fails, and puts the whole game log into the failure
    // message.
    ASSERT_TRUE(RunUntilInRealTime([&paid] { return paid; })) << [this] {
        std::string lines;
        for (const platform::log::LogMessage& message : log_.Messages()) {
            lines += message.text + "\n";
        }
        return lines;
    }();
    watch.Dispose();
    Quit();

    const std::vector<nlohmann::json> events = test_support::DumpedAnalyticsEvents(save_.Path());
    std::vector<std::string> names;
    const nlohmann::json* typed = nullptr;
    for (const nlohmann::json& event : events) {
        // An event without a name adds an empty string, which keeps positions in names equal to
        // those in events.
        names.push_back(event.value("event_name", std::string()));
        if (names.back() == "purchase" && event.contains("type")) {
            // Points into events, which is const and outlives it; if several purchases carry a
            // type, the last one wins.
            typed = &event;
        }
    }
    const auto first = std::find(names.begin(), names.end(), "first_purchase");
    ASSERT_NE(first, names.end()) << nlohmann::json(names).dump();
    ASSERT_NE(typed, nullptr) << nlohmann::json(names).dump();
    EXPECT_EQ(typed->at("type"), 1);
    // The event carries the slot's key in the config, not the pack's OfferId.
    EXPECT_EQ(typed->at("offer_id"), slotId);
    EXPECT_NE(std::find(names.begin(), names.end(), "ch_purchase"), names.end());
    // Compares positions: first_purchase at 0 and ch_purchase at 2 gives 0 < 2. A missing
    // ch_purchase would count as names.size() and pass here, so the check above is needed too.
    EXPECT_LT(first - names.begin(), std::find(names.begin(), names.end(), "ch_purchase") - names.begin());
#endif
}

}  // namespace
}  // namespace tobrins::startup
