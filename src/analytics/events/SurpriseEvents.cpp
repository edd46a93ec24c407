/*
 * Turns the two streams of the surprise rewards service into analytics events. Subscribe ties each
 * stream to a handler, run through Guard under the handler's name, and each handler builds one
 * event and sends it. Both convert their rewards with the same helper, so "json_str" has one
 * format in the two events.
 */
#include "analytics/events/SurpriseEvents.h"

#include <utility>
#include <vector>

#include "analytics/AnalyticsEventInfo.h"
#include "config/SurpriseRewardData.h"
#include "platform/json/Json.h"
#include "platform/json/Value.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics::events {
namespace {

const platform::log::FeatureLog& SurpriseEventsLog() {
    static const platform::log::FeatureLog log("SurpriseEvents");
    return log;
}

platform::json::Value SurpriseEventsRewardList(const std::vector<config::SurpriseRewardData>& rewards) {
    return platform::json::ToDom(rewards);
}

}  // namespace

SurpriseEvents::SurpriseEvents(IAnalytics& analytics, SurpriseEventsSources sources)
    : AnalyticsEventBase(analytics, "SurpriseEvents"), sources_(std::move(sources)) {}

// The codes are written out and do not follow the enum's own numbers, so reordering the enum
// leaves the reported values unchanged.
std::int32_t SurpriseEvents::SurpriseOpeningTypeToAnalytics(meta::SurpriseOpeningType type) {
    switch (type) {
        case meta::SurpriseOpeningType::Free:
            return 1;
        case meta::SurpriseOpeningType::Ads:
            return 2;
        case meta::SurpriseOpeningType::Gems:
            return 3;
        default:
            SurpriseEventsLog().Error("Unexpected surprise opening type provided {}",
                                      static_cast<std::int32_t>(type));
            // The caller still sends its event with this -1, so an unknown type shows up in the
            // data as well as in the log.
            return -1;
    }
}

// The handlers capture this, so the disposable that holds the subscriptions must be disposed
// before the group is destroyed.
void SurpriseEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.Opened.Subscribe([this](const meta::surprise::SurpriseOpenContext& context) {
        Guard("OnSurpriseOpened", [&] { OnSurpriseOpened(context); });
    }));
    disposable.Add(sources_.Completed.Subscribe([this](const meta::surprise::SurpriseCompleteData& data) {
        Guard("OnSurpriseComplete", [&] { OnSurpriseComplete(data); });
    }));
}

// A box opened with Gems and a Value of 50 is sent with type 3 and amount 50. "index" is the box's
// place among the openings, while "id" carries its reward index.
void SurpriseEvents::OnSurpriseOpened(const meta::surprise::SurpriseOpenContext& context) const {
    const meta::surprise::SurpriseInfo& box = context.Info;
    // A box without opening data becomes Undefined, which the conversion logs and reports as -1.
    const meta::SurpriseOpeningType type =
        box.OpeningData ? box.OpeningData->Type : meta::SurpriseOpeningType::Undefined;
    AnalyticsEventInfo info("surprise_open", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("index", platform::json::Value(box.OpeningIndex));
    info.Parameters.insert_or_assign("type", platform::json::Value(SurpriseOpeningTypeToAnalytics(type)));
    // The "amount" key is present even without opening data; it then holds a default-constructed
    // Value.
    info.Parameters.insert_or_assign(
        "amount", box.OpeningData ? platform::json::Value(box.OpeningData->Value) : platform::json::Value());
    info.Parameters.insert_or_assign("id", platform::json::Value(box.RewardIndex));
    info.Parameters.insert_or_assign("json_str", SurpriseEventsRewardList(context.RewardsGiven));
    info.Parameters.insert_or_assign("value", platform::json::Value(box.TotalPoints));
    Send(info);
}

void SurpriseEvents::OnSurpriseComplete(const meta::surprise::SurpriseCompleteData& data) const {
    AnalyticsEventInfo info("surprise_get", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("json_str", SurpriseEventsRewardList(data.Rewards));
    info.Parameters.insert_or_assign("level_value", platform::json::Value(data.Level));
    Send(info);
}

}  // namespace tobrins::analytics::events
