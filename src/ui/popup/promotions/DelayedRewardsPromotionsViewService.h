#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/Subscriber.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::promotions {
class PromotionDelayedRewardsController;
}
namespace tobrins::ui::popup {
class BasePopupProvider;
class PopupController;
}  // namespace tobrins::ui::popup

namespace tobrins::ui::popup::promotions {

// Decides when the delayed-rewards popup opens by itself (at activation, when the promotion must
// be wound up, after a skipped ad for an unbought offer old enough, and when packs unlocked that
// the player has not seen, once only the HUD is open) and marks what the player saw.
class DelayedRewardsPromotionsViewService final : public tobrins::common::Subscriber {
public:
    struct Sources {
        platform::reactive::Observable<platform::reactive::Unit> AdSkipped;
        // "promotionDelayedRewardsAutoTriggerDelaySec" of the mode's parameters.
        std::function<std::int64_t()> AutoTriggerDelaySeconds;
        std::function<bool()> IsOnlyNotClosableWindowsOpened;
        // Completes at the next frame.
        std::function<platform::task::Task<>()> NextFrame;
        // Opens the popup, not waiting.
        std::function<void()> ShowPopup;
    };

    DelayedRewardsPromotionsViewService(tobrins::promotions::PromotionDelayedRewardsController& promotion,
                                        PopupController& popups, Sources sources);
    ~DelayedRewardsPromotionsViewService() override;

    // The first show or hide of the popup since the promotion's activation.
    platform::reactive::Observable<platform::reactive::Unit> PromotionViewed() const {
        return viewed_.AsObservable();
    }
    // The indexes of the packs of an active promotion that are claimable or claimed and not seen yet.
    bool HasUnviewedRewards(std::vector<std::size_t>& packs) const;
    void ShowPromotionPopup();

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    void MarkViewed();
    void TryShowUnlockedContent();
    platform::task::Task<> ShowWhenOnlyHudIsOpen();

    tobrins::promotions::PromotionDelayedRewardsController& promotion_;
    PopupController& popups_;
    Sources sources_;
    platform::reactive::Subject<platform::reactive::Unit> viewed_;
    platform::task::Task<> waiting_;
};

}  // namespace tobrins::ui::popup::promotions
