/*
 * Runs one showing of the mega popup as a coroutine and then as a set of subscriptions. Open makes
 * a controller and starts Show, which builds the view data, waits for the popup, fills it and ties
 * each subscription to the popup's object. Handlers reach the popup through a reference they test
 * at each event, and some also hold the controller, which keeps it alive as long as they exist.
 * The later button leads through OnLaterButtonClick and CloseWhenAllowed to ShouldClosePopup, with
 * asking_ barring a second question meanwhile.
 */
#include "ui/popup/promotions/MegaPromotionPopupController.h"

#include <optional>
#include <utility>

#include "common/Locale.h"
#include "common/ServerTime.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "promotions/BasePromotionController.h"
#include "promotions/MegaPromotionCloseConfirmation.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/PromotionsController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/ConfirmButtonMode.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"
#include "ui/popup/promotions/MegaPromotionPopupProvider.h"
#include "ui/popup/promotions/MegaPromotionViewModelBuilder.h"

namespace tobrins::ui::popup::promotions {

using platform::reactive::Unit;
using PopupRef = platform::ui::ComponentRef<MegaPromotionPopupProvider>;

// The two functions keep references to viewModels and megaPromotions, so both must outlive the
// sources and every controller holding them. From promotions only the stream is taken.
MegaPromotionPopupController::Sources MegaPromotionPopupController::SourcesOf(
    const MegaPromotionViewModelBuilder& viewModels,
    tobrins::promotions::MegaPromotionsController& megaPromotions,
    const tobrins::promotions::PromotionsController& promotions,
    platform::reactive::Observable<platform::reactive::Unit> secondPassed) {
    Sources sources;
    sources.ViewModel = [&viewModels](const std::string& id) {
        return viewModels.GetMegaPromotionViewModel(id);
    };
    sources.SecondPassed = std::move(secondPassed);
    sources.PromotionClosed = promotions.PromotionClosed();
    sources.MegaPromotionClosed = megaPromotions.MegaPromotionClosed();
    sources.MegaPromotionRewardsUpdated = megaPromotions.MegaPromotionRewardsUpdated();
    sources.ClaimBonusReward = [&megaPromotions](const std::string& id, std::int32_t index) {
        megaPromotions.ClaimBonusReward(id, index);
    };
    return sources;
}

void MegaPromotionPopupController::Open(PopupController& popups, const std::string& megaPromotionId) {
    const std::shared_ptr<MegaPromotionPopupController> controller =
        popups.CreateController<MegaPromotionPopupController>();
    if (controller == nullptr) {
        platform::log::Logger::Error("MegaPromotions> no popup controller to show {}", megaPromotionId);
        return;
    }
    // The task is not awaited, and the local pointer ends with this call; Show holds its own
    // pointer to the controller from its start.
    controller->Show(megaPromotionId).Forget();
}

platform::reactive::Observable<std::string> MegaPromotionPopupController::PopupHiding(
    const PopupController& popups) {
    // The filter must come before the id is read: Select uses the result of its cast unchecked,
    // which is sound only because Where has let through mega popups alone.
    return popups.BeforePopupHideStreamObject()
        .Where([](BasePopupProvider* view) {
            return dynamic_cast<MegaPromotionPopupProvider*>(view) != nullptr;
        })
        .Select([](BasePopupProvider* view) {
            return dynamic_cast<MegaPromotionPopupProvider*>(view)->MegaPromotionId();
        });
}

MegaPromotionPopupController::MegaPromotionPopupController(
    PopupController& popups, const tobrins::promotions::BasePromotionController& promotions, Sources sources)
    : popups_(popups), promotions_(promotions), sources_(std::move(sources)) {}

// The id is taken by value because the coroutine goes on after the wait, when the caller's string
// may be gone.
platform::task::Task<> MegaPromotionPopupController::Show(std::string megaPromotionId) {
    // Alive until the popup is followed; from then on its subscriptions keep it.
    const std::shared_ptr<MegaPromotionPopupController> self = shared_from_this();
    MegaPromotionViewData data =
        sources_.ViewModel ? sources_.ViewModel(megaPromotionId) : MegaPromotionViewData{};
    // Set here as well, so the popup knows its id even when there is no view model source and data
    // is empty; PopupHiding reads the id back from the popup.
    data.MegaPromotionId = megaPromotionId;
    MegaPromotionPopupProvider* shown = co_await popups_.ShowPopupOfType<MegaPromotionPopupProvider>();
    if (shown == nullptr) {
        platform::log::Logger::Error("MegaPromotions> the popup of {} could not open", megaPromotionId);
        co_return;
    }
    popup_.Reset(shown);
    shown->Fill(data);

    // The handlers below hold this reference instead of a bare pointer and skip their work when it
    // gives null. Tying them to the popup's object ends them with it, which also releases the
    // controller they hold.
    const PopupRef popup(shown);
    platform::engine::GameObject& lifetime = shown->Owner();
    sources_.SecondPassed
        .Subscribe([popup](const Unit&) {
            if (MegaPromotionPopupProvider* view = popup.Get(); view != nullptr) {
                view->UpdateTimer(tobrins::common::ServerTime::CurrentUtc());
            }
        })
        .AddTo(lifetime);
    sources_.PromotionClosed
        .Subscribe([popup](const std::string& promotionId) {
            if (MegaPromotionPopupProvider* view = popup.Get(); view != nullptr) {
                view->DestroyPromotion(promotionId);
            }
        })
        .AddTo(lifetime);
    // The id is ignored, so the closing of any mega promotion closes this popup. The IsClosing
    // test avoids a second Close on a popup already on its way out.
    sources_.MegaPromotionClosed
        .Subscribe([popup](const std::string&) {
            if (MegaPromotionPopupProvider* view = popup.Get(); view != nullptr && !view->IsClosing()) {
                view->Close();
            }
        })
        .AddTo(lifetime);
    sources_.MegaPromotionRewardsUpdated
        .Subscribe([self, popup, megaPromotionId](const std::string&) {
            MegaPromotionPopupProvider* view = popup.Get();
            if (view == nullptr || !self->sources_.ViewModel) {
                return;
            }
            // The view data is rebuilt for this popup's own promotion, whichever id was reported,
            // and only the bonus rewards are replaced; the offers stay as first filled.
            MegaPromotionViewData fresh = self->sources_.ViewModel(megaPromotionId);
            fresh.MegaPromotionId = megaPromotionId;
            view->SetBonusRewards(fresh);
        })
        .AddTo(lifetime);
    shown->ClaimButtonStream()
        .Subscribe([self, megaPromotionId](std::int32_t index) {
            if (self->sources_.ClaimBonusReward) {
                self->sources_.ClaimBonusReward(megaPromotionId, index);
            }
        })
        .AddTo(lifetime);
    // The later button asks about the offers the popup opened with, whatever was bought since.
    shown->LaterButtonClick()
        .Subscribe([self, popup, data](const Unit&) { self->OnLaterButtonClick(data, popup.Get()); })
        .AddTo(lifetime);
}

void MegaPromotionPopupController::OnLaterButtonClick(const MegaPromotionViewData& data,
                                                      MegaPromotionPopupProvider* popup) {
    // While a question is open, further presses are dropped, so confirmations cannot stack up.
    if (popup == nullptr || asking_) {
        return;
    }
    CloseWhenAllowed(shared_from_this(), data, PopupRef(popup)).Forget();
}

// The arguments are taken by value because the task runs on its own: self keeps the controller
// until the answer comes, and data stays valid for ShouldClosePopup, which takes it by reference.
platform::task::Task<> MegaPromotionPopupController::CloseWhenAllowed(
    std::shared_ptr<MegaPromotionPopupController> self, MegaPromotionViewData data, PopupRef popup) {
    self->asking_ = true;
    const bool close = co_await self->ShouldClosePopup(data);
    self->asking_ = false;
    // Checked only after the answer, since the popup may have closed or gone while the player was
    // deciding, for example because a mega promotion ended.
    if (MegaPromotionPopupProvider* view = popup.Get(); close && view != nullptr && !view->IsClosing()) {
        view->Close();
    }
}

platform::task::Task<bool> MegaPromotionPopupController::ShouldClosePopup(const MegaPromotionViewData& data) {
    // The confirmation is worked out from the offers' ids and from which texts exist. Without a
    // locale every key counts as having no text.
    const std::optional<tobrins::promotions::MegaPromotionCloseConfirmation> confirmation =
        tobrins::promotions::MegaPromotionCloseConfirmation::For(
            data.PromotionIds(), promotions_, [](const std::string& key) {
                const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
                return locale != nullptr && locale->Storage().HasText(key);
            });
    if (!confirmation.has_value()) {
        co_return true;
    }
    const std::shared_ptr<commonpopups::ConfirmationPopupController> ask =
        popups_.CreateController<commonpopups::ConfirmationPopupController>();
    if (ask == nullptr) {
        // A popup nobody can close would be worse than one that closes unasked.
        platform::log::Logger::Error("MegaPromotions> no confirmation popup; {} closes without asking",
                                     data.MegaPromotionId);
        co_return true;
    }
    // The answer is passed on unchanged: true lets CloseWhenAllowed close the popup, false leaves
    // it open, and the later button can be pressed again.
    co_return co_await ask->Show(commonpopups::ConfirmButtonMode::Left, confirmation->Description,
                                 confirmation->Header);
}

}  // namespace tobrins::ui::popup::promotions
