/*
 * Turns two shop actions into analytics events with numeric codes. Openings arrive through the
 * windowOpened_ stream: Subscribe keeps the ones whose view type is the shop's, and
 * OnShopWindowOpen sends "shop_open" with the code of the source. Taps skip the stream, since
 * ShopItemClick is called directly and sends "shop_click" itself. Both paths run inside the base
 * class's Guard and end in Send, and the object holds no state between events.
 */
#include "analytics/marketing/ShopAnalytics.h"

#include "platform/log/Logger.h"

namespace tobrins::analytics::marketing {

ShopAnalytics::ShopAnalytics(
    IAnalytics& analytics,
    platform::reactive::Observable<std::pair<ui::window::WindowSource, std::string>> windowOpened)
    : AnalyticsEventBase(analytics, "ShopAnalytics"), windowOpened_(std::move(windowOpened)) {}

void ShopAnalytics::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // The handler captures this, so the subscription added to disposable has to end before this
    // object does.
    disposable.Add(
        windowOpened_.Subscribe([this](const std::pair<ui::window::WindowSource, std::string>& opened) {
            // The stream carries every opened window, so others are dropped here. The left side is
            // a std::string, so the texts are compared and not the pointers.
            if (opened.second == ShopWindowView) {
                Guard("OnShopWindowOpen", [&] { OnShopWindowOpen(opened.first); });
            }
        }));
}

std::int32_t ShopAnalytics::SourceCode(ui::window::WindowSource source) {
    // With no default label, a compiler that warns about unhandled enumerators can point out a new
    // source. The sources that only break have no code and give -1 without a log record.
    switch (source) {
        case ui::window::WindowSource::HudTop:
            return 2;
        case ui::window::WindowSource::HudBottom:
            return 1;
        case ui::window::WindowSource::AbsentBuy:
            return 4;
        case ui::window::WindowSource::CardInfo:
            return 3;
        case ui::window::WindowSource::MagicAndItems:
            return 5;
        case ui::window::WindowSource::MiniGame:
        case ui::window::WindowSource::ShaftUpgrade:
        case ui::window::WindowSource::Unknown:
        case ui::window::WindowSource::Surprise:
        case ui::window::WindowSource::OfferToBuyRubies:
            break;
    }
    return -1;
}

std::int32_t ShopAnalytics::CategoryCode(shop::ShopCategoryType categoryType) {
    switch (categoryType) {
        case shop::ShopCategoryType::Gems:
            return 5;
        case shop::ShopCategoryType::Elixirs:
            return 4;
        case shop::ShopCategoryType::TimePotions:
            return 3;
        case shop::ShopCategoryType::Chests:
            return 2;
        case shop::ShopCategoryType::Promotions:
            return 1;
        case shop::ShopCategoryType::Crystals:
            return 6;
        case shop::ShopCategoryType::Default:
        case shop::ShopCategoryType::Jettons:
            break;
    }
    // Reached by Default and Jettons too. The click is still reported after the error record: a
    // tap in Jettons sends its slot_id with type -1.
    platform::log::Logger::Error("Analytics error. Unexpected shop category {} provided",
                                 static_cast<std::int32_t>(categoryType));
    return -1;
}

void ShopAnalytics::OnShopWindowOpen(ui::window::WindowSource source) {
    AnalyticsEventInfo event("shop_open", AnalyticsEventInfo::NonAppMetricaAnalytics());
    event.Parameters.insert_or_assign("type", SourceCode(source));
    Send(event);
}

void ShopAnalytics::ShopItemClick(const std::string& slotId, shop::ShopCategoryType categoryType) {
    Guard("ShopItemClick", [&] {
        AnalyticsEventInfo event("shop_click", AnalyticsEventInfo::NonAppMetricaAnalytics());
        event.Parameters.insert_or_assign("slot_id", slotId);
        event.Parameters.insert_or_assign("type", CategoryCode(categoryType));
        Send(event);
    });
}

}  // namespace tobrins::analytics::marketing
