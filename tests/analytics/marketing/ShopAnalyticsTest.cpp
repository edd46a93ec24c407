/*
 * Checks the "shop_open" and "shop_click" events that ShopAnalytics sends. The fixture connects it
 * to a subject of opened windows and to a recorder; a test pushes a window source with a view
 * name, or reports a tap through the interface, and then reads the recorded event. Both tests walk
 * through a table and empty the recorder before each row, so that exactly one event belongs to a
 * row.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/IAnalytics.h"
#include "analytics/marketing/ShopAnalytics.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::marketing {
namespace {

// Keeps copies of ordinary events in sending order and drops purchase channel events, which these
// tests do not look at.
class ShopRecordingAnalytics final : public IAnalytics {
public:
    void SendEvent(AnalyticsEventInfo& eventInfo) override { events.push_back(eventInfo); }
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo&) override {}
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return {};
    }
    std::vector<AnalyticsEventInfo> events;
};

class ShopAnalyticsTest : public ::testing::Test {
protected:
    // Initialize() runs in the body, when all the members exist; the destructor's body disposes
    // before any of them is destroyed.
    ShopAnalyticsTest() : shop(analytics, opened) { static_cast<shop::IShopAnalytics&>(shop).Initialize(); }
    ~ShopAnalyticsTest() override { static_cast<shop::IShopAnalytics&>(shop).Dispose(); }

    ShopRecordingAnalytics analytics;
    platform::reactive::Subject<std::pair<ui::window::WindowSource, std::string>> opened;
    // Declared after analytics and opened, because it is built from them and has to be destroyed
    // before them.
    ShopAnalytics shop;
};

// Each place the shop is opened from, and the shop's opening alone: other windows send nothing.
TEST_F(ShopAnalyticsTest, TheShopsOpeningTellsWhereItWasOpenedFrom) {
    using ui::window::WindowSource;
    // Five sources have a code of their own; the others share -1 and are still reported.
    const std::vector<std::pair<WindowSource, std::int32_t>> cases = {
        {WindowSource::HudBottom, 1},     {WindowSource::HudTop, 2},
        {WindowSource::CardInfo, 3},      {WindowSource::AbsentBuy, 4},
        {WindowSource::MagicAndItems, 5}, {WindowSource::ShaftUpgrade, -1},
        {WindowSource::MiniGame, -1},     {WindowSource::Unknown, -1},
        {WindowSource::Surprise, -1},     {WindowSource::OfferToBuyRubies, -1},
    };
    for (const auto& [source, code] : cases) {
        SCOPED_TRACE(static_cast<int>(source));
        analytics.events.clear();
        // The same source with another view name, so the name alone decides whether an event is
        // sent.
        opened.OnNext({source, "CardWindowProvider"});
        EXPECT_TRUE(analytics.events.empty());
        opened.OnNext({source, ShopAnalytics::ShopWindowView});
        // Ends the test on a mismatch, since front() on an empty vector is undefined.
        ASSERT_EQ(analytics.events.size(), 1u);
        const AnalyticsEventInfo& event = analytics.events.front();
        EXPECT_EQ(event.Name, "shop_open");
        EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
        ASSERT_EQ(event.Parameters.size(), 1u);
        EXPECT_EQ(event.Find("type")->AsInt64(), code);
    }
}

// Each section of the shop a tap is reported under; a section without a code is logged.
TEST_F(ShopAnalyticsTest, ATapReportsTheSlotAndTheSectionsCode) {
    using shop::ShopCategoryType;
    struct Case {
        ShopCategoryType category;
        std::int32_t code;
        bool logged;
    };
    // The last row passes a raw number instead of a named category and expects the same -1 and log
    // line as Jettons and Default.
    const std::vector<Case> cases = {
        {ShopCategoryType::Gems, 5, false},
        {ShopCategoryType::Elixirs, 4, false},
        {ShopCategoryType::TimePotions, 3, false},
        {ShopCategoryType::Chests, 2, false},
        {ShopCategoryType::Promotions, 1, false},
        {ShopCategoryType::Crystals, 6, false},
        {ShopCategoryType::Jettons, -1, true},
        {ShopCategoryType::Default, -1, true},
        {static_cast<ShopCategoryType>(42), -1, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.category));
        // A new capture for each row, so that a line logged in one cannot count for the next.
        platform::log::ScopedLogCapture log;
        analytics.events.clear();
        static_cast<shop::IShopAnalytics&>(shop).ShopItemClick("slot_7", one.category);
        ASSERT_EQ(analytics.events.size(), 1u);
        const AnalyticsEventInfo& event = analytics.events.front();
        EXPECT_EQ(event.Name, "shop_click");
        EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
        EXPECT_EQ(event.Find("slot_id")->AsString(), "slot_7");
        EXPECT_EQ(event.Find("type")->AsInt64(), one.code);
        // Compared in both directions: a section with a code must not log the error either.
        EXPECT_EQ(log.Contains("Unexpected shop category", platform::log::LogLevel::Error), one.logged);
    }
}

}  // namespace
}  // namespace tobrins::analytics::marketing
