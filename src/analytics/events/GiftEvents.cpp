/*
 * Turns three streams of the gift system into analytics events, one handler for each stream. Every
 * event carries the gift id as "str_id"; the payout adds its rewards and the popup adds the source
 * it was opened from. The group keeps no state of its own between events.
 */
#include "analytics/events/GiftEvents.h"

#include <utility>

#include "common/BigIntExtensions.h"
#include "platform/json/Json.h"
#include "platform/json/Value.h"

namespace tobrins::analytics::events {

GiftEvents::GiftEvents(IAnalytics& analytics, GiftEventsSources sources)
    : AnalyticsEventBase(analytics, "GiftEvents"), sources_(std::move(sources)) {}

void GiftEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // The handlers hold this, so the subscriptions must end before the group does. The inner
    // lambda refers to the update by reference and relies on Guard running it before the handler
    // returns.
    disposable.Add(
        sources_.Updated.Subscribe([this](const std::pair<std::string, userdata::GiftState>& update) {
            Guard("OnGiftStateChanged", [&] { OnGiftStateChanged(update.first, update.second); });
        }));
    disposable.Add(sources_.RewardsReceived.Subscribe(
        [this](const std::pair<std::string, GiftEventsSources::ReceivedRewards>& received) {
            Guard("OnGiftRewardsGetted", [&] { OnGiftRewardsGetted(received.first, received.second); });
        }));
    disposable.Add(sources_.PopupOpened.Subscribe([this](const std::pair<std::string, std::int32_t>& opened) {
        Guard("OnGiftPopupOpened", [&] { OnGiftPopupOpened(opened.first, opened.second); });
    }));
}

void GiftEvents::OnGiftStateChanged(const std::string& giftId, userdata::GiftState state) {
    // The stream carries every state change; only the move to Issued is reported.
    if (state != userdata::GiftState::Issued) {
        return;
    }
    AnalyticsEventInfo info("purchase_present_get");
    info.Parameters.insert_or_assign("str_id", giftId);
    Send(info);
}

void GiftEvents::OnGiftRewardsGetted(const std::string& giftId,
                                     const GiftEventsSources::ReceivedRewards& rewards) {
    // Members are appended in the order of the rewards. A payout without rewards still sends its
    // event.
    platform::json::Value::Object members;
    for (const auto& [type, amount] : rewards) {
        members.emplace_back(type, platform::json::Value(common::BigIntExtensions::ToReadable(amount)));
    }
    AnalyticsEventInfo info("purchase_present_reward");
    info.Parameters.insert_or_assign("str_id", giftId);
    // Dumped to text first, so the parameter is a single string and not a nested object.
    info.Parameters.insert_or_assign("json_str",
                                     platform::json::Dump(platform::json::Value(std::move(members))));
    Send(info);
}

void GiftEvents::OnGiftPopupOpened(const std::string& giftId, std::int32_t source) {
    AnalyticsEventInfo info("purchase_present_open");
    info.Parameters.insert_or_assign("str_id", giftId);
    info.Parameters.insert_or_assign("type", source);
    Send(info);
}

}  // namespace tobrins::analytics::events
