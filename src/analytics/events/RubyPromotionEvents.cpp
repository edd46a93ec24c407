/*
 * Reports rewards claimed from the ruby promotion and openings of its info popup. Both arrive
 * through streams connected in Subscribe; the claim handler adds the promotion's current data,
 * while the popup handler sends a fixed event.
 */
#include "analytics/events/RubyPromotionEvents.h"

#include <string>

#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Value.h"

namespace tobrins::analytics::events {

RubyPromotionEvents::RubyPromotionEvents(IAnalytics& analytics, RubyPromotionEventsSources sources)
    : AnalyticsEventBase(analytics, "RubyPromotionEvents"), sources_(std::move(sources)) {}

void RubyPromotionEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.ContentClaimed.Subscribe(
        [this](const std::pair<promotions::RubyPromotionLevelRewardData, std::int32_t>& claimed) {
            Guard("OnContentClaimed", [&] { OnContentClaimed(claimed.first, claimed.second); });
        }));
    disposable.Add(sources_.PopupShow.Subscribe([this](const std::type_index& popupType) {
        Guard("HandleInfoPopupShown", [&] {
            // The stream carries popup types, and IsInfoPopup picks out the relevant ones; while
            // it is unset, no help_open is sent.
            if (sources_.IsInfoPopup && sources_.IsInfoPopup(popupType)) {
                HandleInfoPopupShown();
            }
        });
    }));
}

void RubyPromotionEvents::OnContentClaimed(const promotions::RubyPromotionLevelRewardData& reward,
                                           std::int32_t level) const {
    // The data may be null, and the claim is still reported then, with empty ids and status 0.
    const promotions::RubyPromotionData* data = sources_.PromotionData ? sources_.PromotionData() : nullptr;
    AnalyticsEventInfo info("offer_level_progress_reward_get", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("offer_id", data != nullptr ? data->PromotionId : std::string());
    info.Parameters.insert_or_assign("content_id", data != nullptr ? data->ContentId : std::string());
    info.Parameters.insert_or_assign("index", platform::json::Value(level));
    // "type" describes the reward and "status" the promotion: a premium reward claimed at level 5
    // of a purchased promotion gives index 5, type 1, status 1, and a non-premium one there gives
    // type 0 with status still 1.
    info.Parameters.insert_or_assign("type", platform::json::Value(std::int32_t{reward.IsPremium ? 1 : 0}));
    info.Parameters.insert_or_assign(
        "status", platform::json::Value(std::int32_t{data != nullptr && data->IsPurchased ? 1 : 0}));
    Send(info);
}

void RubyPromotionEvents::HandleInfoPopupShown() const {
    AnalyticsEventInfo info("help_open", AnalyticsEventInfo::NonAppMetricaAnalytics());
    info.Parameters.insert_or_assign("str_id", "LevelProgressReward");
    Send(info);
}

}  // namespace tobrins::analytics::events
