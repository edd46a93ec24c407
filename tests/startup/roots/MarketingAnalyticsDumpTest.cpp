// A gem pack bought in the default pack with the player's consent given: the desktop store of a
// development build completes the purchase on the spot, and the dump back end holds the purchase's
// marketing events.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RootsTestSupport.h"
#include "platform/reactive/Disposable.h"
#include "shop/Payout.h"
#include "shop/PurchaseInfo.h"
#include "shop/ShopPurchaseProcessor.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/SpecificConfigContainer.h"

namespace tobrins::startup {
namespace {

class MarketingAnalyticsDumpTest : public test_support::RootsFixture {
protected:
    MarketingAnalyticsDumpTest() {
        Write("gdpr.json", R"({"IsGdprAccepted":true,"TCFv2FlowAccepted":false})");
    }

    // Every event of the dump files, in the order written.
    std::vector<nlohmann::json> Dumped() const {
        std::vector<nlohmann::json> events;
        const std::filesystem::path directory = save_.Path() / "dump_analytics";
        if (!std::filesystem::exists(directory)) {
            return events;
        }
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                if (!line.empty()) {
                    events.push_back(nlohmann::json::parse(line));
                }
            }
        }
        return events;
    }
};

TEST_F(MarketingAnalyticsDumpTest, ALocalGemPackPurchaseDumpsTheFirstPurchaseAndTheTypedPurchase) {
#if !TOBRINS_DEV_BUILD
    GTEST_SKIP() << "the desktop store sells in development builds only";
#else
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const auto& gems = root_->Records().SpecificConfigContainer().Shop.Gems;
    ASSERT_FALSE(gems.empty()) << "the default pack sells no gem pack";
    const std::string slotId = gems.begin()->first;
    const std::string offerId = gems.begin()->second.OfferId;
    bool paid = false;
    shop::ShopPurchaseProcessor& processor = Game()->Purchases().ShopPurchaseProcessor();
    platform::reactive::Disposable watch =
        processor.PurchasedStream().Subscribe([&paid](const shop::PurchaseInfo&) { paid = true; });
    shop::Payout payout;
    processor.HandleIapBuy(slotId, std::string(), offerId, payout, nullptr, nullptr);
    ASSERT_TRUE(RunUntil([&paid] { return paid; }, 1200));
    watch.Dispose();
    Quit();

    const std::vector<nlohmann::json> events = Dumped();
    std::vector<std::string> names;
    const nlohmann::json* typed = nullptr;
    for (const nlohmann::json& event : events) {
        names.push_back(event.value("event_name", std::string()));
        if (names.back() == "purchase" && event.contains("type")) {
            typed = &event;
        }
    }
    const auto first = std::find(names.begin(), names.end(), "first_purchase");
    ASSERT_NE(first, names.end()) << nlohmann::json(names).dump();
    ASSERT_NE(typed, nullptr) << nlohmann::json(names).dump();
    EXPECT_EQ(typed->at("type"), 1);
    EXPECT_EQ(typed->at("offer_id"), slotId);
    EXPECT_NE(std::find(names.begin(), names.end(), "ch_purchase"), names.end());
    EXPECT_LT(first - names.begin(), std::find(names.begin(), names.end(), "ch_purchase") - names.begin());
#endif
}

}  // namespace
}  // namespace tobrins::startup
