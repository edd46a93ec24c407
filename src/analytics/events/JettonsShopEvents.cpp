/*
 * Reports what happens in the jettons shop by turning streams of popups, purchases and payouts
 * into analytics events. Popup events go to one back end only, while purchases and jetton
 * movements go to all of them. Callbacks that are not set are tolerated: a missing popup test
 * means no event, and a missing count or balance reads as 0. Nothing is stored between events, so
 * counts and balances are those at the moment of sending.
 */
#include "analytics/events/JettonsShopEvents.h"

#include <utility>

#include "analytics/AnalyticsEventInfo.h"
#include "config/UniversalRewardType.h"
#include "platform/json/Value.h"

namespace tobrins::analytics::events {

JettonsShopEvents::JettonsShopEvents(IAnalytics& analytics, JettonsShopEventsSources sources)
    : AnalyticsEventBase(analytics, "JettonsShopEvents"), sources_(std::move(sources)) {}

void JettonsShopEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // Shown popups are watched twice, once for the help popup and once for the shop itself. Each
    // handler tests the type on its own under its own Guard name, so a failure is tied to the
    // event it concerns.
    disposable.Add(sources_.PopupShow.Subscribe([this](const std::type_index& type) {
        Guard("OnJettonsShopHelpPopupShow", [&] {
            if (sources_.IsHelpPopup && sources_.IsHelpPopup(type)) {
                OnJettonsShopHelpPopupShow();
            }
        });
    }));
    disposable.Add(sources_.PopupShow.Subscribe([this](const std::type_index& type) {
        Guard("OnJettonsShopPopupShow", [&] {
            if (sources_.IsShopPopup && sources_.IsShopPopup(type)) {
                SendPlain("jettons_shop_open");
            }
        });
    }));
    disposable.Add(sources_.PopupHide.Subscribe([this](const std::type_index& type) {
        Guard("OnJettonsShopPopupHide", [&] {
            if (sources_.IsShopPopup && sources_.IsShopPopup(type)) {
                SendPlain("jettons_shop_close");
            }
        });
    }));
    disposable.Add(sources_.Purchased.Subscribe([this](const config::JettonsShopSlot& slot) {
        Guard("OnJettonsShopPurchased", [&] { OnJettonsShopPurchased(slot); });
    }));
    disposable.Add(sources_.ExtraRewardGiven.Subscribe([this](const config::JettonsShopExtraReward& reward) {
        Guard("OnExtraRewardGiven", [&] { OnExtraRewardGiven(reward); });
    }));
    disposable.Add(sources_.JettonsSpent.Subscribe([this](const platform::numeric::BigInteger& amount) {
        Guard("OnJettonsSpent", [&] { OnJettonsSpent(amount); });
    }));
}

void JettonsShopEvents::SendPlain(const char* name) const {
    AnalyticsEventInfo info(name, AnalyticsEventInfo::OstrelOnly());
    Send(info);
}

void JettonsShopEvents::OnJettonsShopHelpPopupShow() const {
    AnalyticsEventInfo info("help_open", AnalyticsEventInfo::OstrelOnly());
    info.Parameters.insert_or_assign("str_id", platform::json::Value("jettonsShop"));
    Send(info);
}

// Slots bought with gems or money are the shop's and the marketing's to tell.
void JettonsShopEvents::OnJettonsShopPurchased(const config::JettonsShopSlot& slot) const {
    if (slot.Price.Resource != config::UniversalRewardType::Jetton) {
        return;
    }
    AnalyticsEventInfo info("jettons_shop_purchase", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("id", platform::json::Value(slot.SlotId));
    // "value" is the price in jettons and "amount" the slot's purchase limit, not the number
    // bought.
    info.Parameters.insert_or_assign("value", platform::json::Value(slot.Price.Amount));
    info.Parameters.insert_or_assign("amount", platform::json::Value(slot.Limit));
    // The purchase is already counted when the slot arrives, so this number includes it: the
    // second purchase of a slot with limit 5 sends "amount" 5 and "amount_current" 2.
    info.Parameters.insert_or_assign(
        "amount_current",
        platform::json::Value(sources_.PurchaseCount ? sources_.PurchaseCount(slot.SlotId) : 0));
    info.Parameters.insert_or_assign("jettons", platform::json::Value(Jettons()));
    Send(info);
}

void JettonsShopEvents::OnExtraRewardGiven(const config::JettonsShopExtraReward& reward) const {
    AnalyticsEventInfo info("jettons_shop_bonus_reward", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("value", platform::json::Value(reward.Jettons));
    Send(info);
}

// Despite the stream's name this reports jettons received: "value" is the amount handed over and
// "jettons" the balance read while the event is built.
void JettonsShopEvents::OnJettonsSpent(const platform::numeric::BigInteger& amount) const {
    AnalyticsEventInfo info("jettons_get", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("value", platform::json::Value(amount));
    info.Parameters.insert_or_assign("jettons", platform::json::Value(Jettons()));
    Send(info);
}

platform::numeric::BigInteger JettonsShopEvents::Jettons() const {
    // The fallback keeps the "jettons" parameter present, as 0, when no balance source is set.
    return sources_.Jettons ? sources_.Jettons() : platform::numeric::BigInteger(0);
}

}  // namespace tobrins::analytics::events
