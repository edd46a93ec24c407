#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/promotions/MegaPromotionViewData.h"

namespace tobrins::promotions {
class BasePromotionController;
class MegaPromotionsController;
class PromotionsController;
}  // namespace tobrins::promotions
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

class MegaPromotionPopupProvider;
class MegaPromotionViewModelBuilder;

// Drives one open mega popup: fills it, keeps its timers, strip and offers up to date while it is
// open, passes a claim on to the mega promotions, and closes it when any mega promotion closes or
// the later button is pressed (after a confirmation when the first offer it opened with wants
// one). Made by the popup factory for each showing; it keeps itself alive while its popup is open.
class MegaPromotionPopupController : public std::enable_shared_from_this<MegaPromotionPopupController> {
public:
    // What the controller follows and calls; every function is called when needed.
    struct Sources {
        std::function<MegaPromotionViewData(const std::string& megaPromotionId)> ViewModel;
        // The game's one-second ticker.
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        // The ids of closed standard promotions.
        platform::reactive::Observable<std::string> PromotionClosed;
        // The mega promotions' closings and changes of their bonus slots.
        platform::reactive::Observable<std::string> MegaPromotionClosed;
        platform::reactive::Observable<std::string> MegaPromotionRewardsUpdated;
        std::function<void(const std::string& megaPromotionId, std::int32_t index)> ClaimBonusReward;
    };

    // The sources of the game's services.
    static Sources SourcesOf(const MegaPromotionViewModelBuilder& viewModels,
                             tobrins::promotions::MegaPromotionsController& megaPromotions,
                             const tobrins::promotions::PromotionsController& promotions,
                             platform::reactive::Observable<platform::reactive::Unit> secondPassed);

    // A new controller from the popup factory shows the mega promotion's popup, without waiting;
    // logged when the factory makes none.
    static void Open(PopupController& popups, const std::string& megaPromotionId);
    // The mega promotion of every mega popup about to hide, however it closes.
    static platform::reactive::Observable<std::string> PopupHiding(const PopupController& popups);

    // The confirmation asks the promotions' configs (special ones first).
    MegaPromotionPopupController(PopupController& popups,
                                 const tobrins::promotions::BasePromotionController& promotions,
                                 Sources sources);

    // Completes once the popup is filled and followed; nothing opens when the popup cannot.
    platform::task::Task<> Show(std::string megaPromotionId);
    // Closes the popup once ShouldClosePopup allows it; a press while that is asked is ignored.
    void OnLaterButtonClick(const MegaPromotionViewData& data, MegaPromotionPopupProvider* popup);
    // True without offers, or when the first offer wants no confirmation; else the player's answer.
    platform::task::Task<bool> ShouldClosePopup(const MegaPromotionViewData& data);

    MegaPromotionPopupProvider* Popup() const { return popup_.Get(); }

private:
    static platform::task::Task<> CloseWhenAllowed(
        std::shared_ptr<MegaPromotionPopupController> self, MegaPromotionViewData data,
        platform::ui::ComponentRef<MegaPromotionPopupProvider> popup);

    PopupController& popups_;
    const tobrins::promotions::BasePromotionController& promotions_;
    Sources sources_;
    platform::ui::ComponentRef<MegaPromotionPopupProvider> popup_;
    bool asking_ = false;
};

}  // namespace tobrins::ui::popup::promotions
