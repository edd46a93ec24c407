/*
 * Turns four mega promotion signals into analytics events: an opening popup, an activation, a
 * started gem promotion and a claimed bonus reward. Opening and activation fan out into one event
 * per child promotion, so a promotion without children sends nothing. The activation and the gem
 * start share the event name "mega_offer_get" but find their content differently. No state is kept
 * between signals, so a repeated signal sends its events again.
 */
#include "analytics/events/MegaPromotionEvents.h"

#include <cctype>
#include <cstddef>
#include <string_view>

#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Value.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics::events {

MegaPromotionEvents::MegaPromotionEvents(IAnalytics& analytics, MegaPromotionEventsSources sources)
    : AnalyticsEventBase(analytics, "MegaPromotionEvents"), sources_(std::move(sources)) {}

std::int32_t MegaPromotionEvents::SourceCode(promotions::MegaPromotionOpenSource source) {
    switch (source) {
        case promotions::MegaPromotionOpenSource::UiClick:
            return 1;
        case promotions::MegaPromotionOpenSource::Auto:
            return 2;
        default:
            platform::log::Logger::Error("Mega promotion analytics error. Unexpected source provided {}",
                                         static_cast<std::int32_t>(source));
            return -1;
    }
}

void MegaPromotionEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.BeforeShow.Subscribe([this](const promotions::MegaPromotionOpenEvent& openEvent) {
        Guard("OnBeforeMegaPromotionShow", [&] { OnBeforeMegaPromotionShow(openEvent); });
    }));
    disposable.Add(sources_.BonusRewardClaimed.Subscribe([this](const promotions::BonusRewardEvent& claimed) {
        Guard("OnBonusRewardClaimed", [&] { OnBonusRewardClaimed(claimed); });
    }));
    disposable.Add(sources_.MegaPromotionActivated.Subscribe([this](const std::string& megaPromotionId) {
        Guard("OnMegaPromotionActivated", [&] { OnMegaPromotionActivated(megaPromotionId); });
    }));
    disposable.Add(
        sources_.PromotionGemsStarted.Subscribe([this](const std::pair<std::string, std::string>& started) {
            Guard("OnPromotionGemsStarted", [&] { OnPromotionGemsStarted(started.first, started.second); });
        }));
}

void MegaPromotionEvents::OnBeforeMegaPromotionShow(
    const promotions::MegaPromotionOpenEvent& openEvent) const {
    // Worked out once before the loop, so an unexpected source is logged once per opening and the
    // children share one code: a tap on a promotion with children "a" and "b" sends two events,
    // both with type 1.
    const std::int32_t type = SourceCode(openEvent.Source);
    for (const std::string& child : Children(openEvent.MegaPromotionId)) {
        AnalyticsEventInfo info("mega_offer_open", AnalyticsEventInfo::AllAnalytics());
        info.Parameters.insert_or_assign("type", platform::json::Value(type));
        info.Parameters.insert_or_assign("offer_id", child);
        info.Parameters.insert_or_assign("content_id", ContentOf(child));
        Send(info);
    }
}

void MegaPromotionEvents::OnMegaPromotionActivated(const std::string& megaPromotionId) const {
    for (const std::string& child : Children(megaPromotionId)) {
        AnalyticsEventInfo info("mega_offer_get", AnalyticsEventInfo::AllAnalytics());
        info.Parameters.insert_or_assign("offer_id", child);
        info.Parameters.insert_or_assign("content_id", ContentOf(child));
        Send(info);
    }
}

// Goes on only for ids that begin with "mega" in any letter case: "MegaGems" passes, "gems" fails
// at its first letter and "meg" at the length check. That check must come first, because the loop
// reads up to id[3] without looking at the size.
void MegaPromotionEvents::OnPromotionGemsStarted(const std::string& id, const std::string& segmentId) const {
    static constexpr std::string_view Prefix = "mega";
    if (id.size() < Prefix.size()) {
        return;
    }
    for (std::size_t i = 0; i < Prefix.size(); ++i) {
        // Prefix has to stay lower case, since only the id's side is lowered. The cast is needed
        // because std::tolower is undefined for negative char values, which bytes outside ASCII
        // can be.
        if (std::tolower(static_cast<unsigned char>(id[i])) != Prefix[i]) {
            return;
        }
    }
    AnalyticsEventInfo info("mega_offer_get", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("offer_id", id);
    // The segment goes out as it came, without the fallback to the id that ContentOf has.
    info.Parameters.insert_or_assign("content_id", segmentId);
    Send(info);
}

void MegaPromotionEvents::OnBonusRewardClaimed(const promotions::BonusRewardEvent& claimed) const {
    AnalyticsEventInfo info("mega_offer_free_reward", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("promoId", claimed.PromoId);
    info.Parameters.insert_or_assign("index", platform::json::Value(claimed.Index));
    Send(info);
}

// Calling an unset std::function would throw, so a missing source counts as no children.
std::vector<std::string> MegaPromotionEvents::Children(const std::string& megaPromotionId) const {
    return sources_.ChildPromotions ? sources_.ChildPromotions(megaPromotionId) : std::vector<std::string>{};
}

// Falls back to the promotion's own id when no content was issued or the source is unset.
std::string MegaPromotionEvents::ContentOf(const std::string& promotionId) const {
    std::string content = sources_.IssuedContent ? sources_.IssuedContent(promotionId) : std::string();
    return content.empty() ? promotionId : content;
}

}  // namespace tobrins::analytics::events
