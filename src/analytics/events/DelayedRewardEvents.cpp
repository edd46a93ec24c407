/*
 * Reports the delayed-rewards promotion when its popup is shown and when one of its contents is
 * claimed. Both handlers look up the saved promotion record at that moment, and both number
 * contents by their place in the record, counted from 1. They differ when there is no record: the
 * popup event is skipped, while the claim is still sent with empty ids.
 */
#include "analytics/events/DelayedRewardEvents.h"

#include <cstdint>
#include <string>
#include <utility>

#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Value.h"

namespace tobrins::analytics::events {

DelayedRewardEvents::DelayedRewardEvents(IAnalytics& analytics, DelayedRewardEventsSources sources)
    : AnalyticsEventBase(analytics, "DelayedRewardEvents"), sources_(std::move(sources)) {}

void DelayedRewardEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.PopupShow.Subscribe([this](const std::type_index& popupType) {
        Guard("OnPopupShow", [&] {
            // The stream carries each popup type, so others are filtered out here. Without a
            // predicate no popup matches, and an empty std::function is not called.
            if (sources_.IsDelayedRewardsPopup && sources_.IsDelayedRewardsPopup(popupType)) {
                OnPopupShow();
            }
        });
    }));
    disposable.Add(sources_.ContentClaimed.Subscribe(
        [this](const promotions::PromotionDelayedRewardsContentItemsData& content) {
            Guard("OnContentClaimed", [&] { OnContentClaimed(content); });
        }));
}

void DelayedRewardEvents::OnPopupShow() const {
    // The record is borrowed by pointer and read at once; it is not kept after the handler
    // returns.
    const promotions::DelayedRewardsPromotionData* data =
        sources_.PromotionData ? sources_.PromotionData() : nullptr;
    if (data == nullptr) {
        return;
    }
    using promotions::DelayedRewardsPromotionContentState;
    platform::json::Value contents = platform::json::Value::MakeObject();
    std::int32_t position = 0;
    for (const promotions::PromotionDelayedRewardsContentItemsData& content : data->CurrentContentData) {
        ++position;
        // Available includes contents already claimed, so the two flags show three cases: 0 and 0
        // for a content not yet unlocked, 1 and 0 for one waiting to be claimed, 1 and 1 for one
        // taken.
        const bool available = content.ContentState == DelayedRewardsPromotionContentState::Unlocked ||
                               content.ContentState == DelayedRewardsPromotionContentState::Claimed;
        const bool collected = content.ContentState == DelayedRewardsPromotionContentState::Claimed;
        platform::json::Value entry = platform::json::Value::MakeObject();
        entry.Append("req", platform::json::Value(content.RequirementValue));
        entry.Append("available", platform::json::Value(std::int32_t{available ? 1 : 0}));
        entry.Append("collected", platform::json::Value(std::int32_t{collected ? 1 : 0}));
        contents.Append(std::to_string(position), std::move(entry));
    }
    AnalyticsEventInfo info("offer_delayed_reward_open", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("offer_id", data->PromotionId);
    info.Parameters.insert_or_assign("content_id", data->ContentId);
    info.Parameters.insert_or_assign("json_str", std::move(contents));
    Send(info);
}

void DelayedRewardEvents::OnContentClaimed(
    const promotions::PromotionDelayedRewardsContentItemsData& content) const {
    const promotions::DelayedRewardsPromotionData* data =
        sources_.PromotionData ? sources_.PromotionData() : nullptr;
    // Zero stays when there is no record or the claimed content is not found in it, and cannot be
    // mistaken for a real place because those start at 1.
    std::int32_t id = 0;
    if (data != nullptr) {
        const auto& contents = data->CurrentContentData;
        for (std::size_t i = 0; i < contents.size(); ++i) {
            // The place is found by comparing whole contents, and the first equal one wins: a
            // match at index 2 gives id 3.
            if (contents[i] == content) {
                id = static_cast<std::int32_t>(i + 1);
                break;
            }
        }
    }
    AnalyticsEventInfo info("offer_delayed_reward_get", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("offer_id", data != nullptr ? data->PromotionId : std::string());
    info.Parameters.insert_or_assign("content_id", data != nullptr ? data->ContentId : std::string());
    info.Parameters.insert_or_assign("id", platform::json::Value(id));
    info.Parameters.insert_or_assign("index", platform::json::Value(content.RequirementValue));
    Send(info);
}

}  // namespace tobrins::analytics::events
