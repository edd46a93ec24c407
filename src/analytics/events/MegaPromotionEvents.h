#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsEventBase.h"
#include "platform/reactive/Observable.h"
#include "promotions/BonusRewardEvent.h"
#include "promotions/MegaPromotionOpenEvent.h"

namespace tobrins::analytics::events {

// What the mega promotion events watch and read.
struct MegaPromotionEventsSources {
    // Just before a mega promotion's popup opens.
    platform::reactive::Observable<promotions::MegaPromotionOpenEvent> BeforeShow;
    platform::reactive::Observable<promotions::BonusRewardEvent> BonusRewardClaimed;
    // The id of each mega promotion that became active.
    platform::reactive::Observable<std::string> MegaPromotionActivated;
    // Each gem promotion that started: its id and its segment.
    platform::reactive::Observable<std::pair<std::string, std::string>> PromotionGemsStarted;
    // A mega promotion's children still on sale, in config order; none for an unknown id.
    std::function<std::vector<std::string>(const std::string&)> ChildPromotions;
    // The content issued to the player for a promotion; empty when none is.
    std::function<std::string(const std::string&)> IssuedContent;
};

// What the player sees and gets of a mega promotion: its popup's children, its activation and its
// timed free rewards.
class MegaPromotionEvents final : public AnalyticsEventBase {
public:
    MegaPromotionEvents(IAnalytics& analytics, MegaPromotionEventsSources sources);

    // "type" of the popup's source: 1 for a tap, 2 for an automatic opening; -1, logged, otherwise.
    static std::int32_t SourceCode(promotions::MegaPromotionOpenSource source);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnBeforeMegaPromotionShow(const promotions::MegaPromotionOpenEvent& openEvent) const;
    void OnMegaPromotionActivated(const std::string& megaPromotionId) const;
    void OnPromotionGemsStarted(const std::string& id, const std::string& segmentId) const;
    void OnBonusRewardClaimed(const promotions::BonusRewardEvent& claimed) const;
    std::vector<std::string> Children(const std::string& megaPromotionId) const;
    std::string ContentOf(const std::string& promotionId) const;

    MegaPromotionEventsSources sources_;
};

}  // namespace tobrins::analytics::events
