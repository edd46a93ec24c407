/*
 * Builds the view data of a delayed-rewards promotion and keeps one popup in line with it from
 * opening to closing. Show makes the first fill and wires the streams: clicks go from the popup to
 * the promotion, and the promotion's events come back as redraws or a close. Clicks do not change
 * the view directly; it changes once the promotion reports a claim, an unlock or a purchase.
 * UpdatePopup is the common redraw and rebuilds the whole view data each time.
 */
#include "ui/popup/promotions/GameDelayedRewardsPromotionPopupController.h"

#include <memory>
#include <utility>

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/log/Logger.h"
#include "promotions/DelayedRewardsPromotionData.h"
#include "promotions/PromotionDelayedRewardsController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/DelayedRewardsPromotionPopupCloseConfirmation.h"
#include "ui/popup/promotions/DelayedRewardsPromotionPopupProvider.h"

namespace tobrins::ui::popup::promotions {

using tobrins::promotions::DelayedRewardsPromotionContentRequirementType;
using tobrins::promotions::PromotionContentData;

GameDelayedRewardsPromotionPopupController::GameDelayedRewardsPromotionPopupController(
    PopupController& popups, tobrins::promotions::PromotionDelayedRewardsController& promotion,
    Sources sources)
    : popups_(popups), promotion_(promotion), sources_(std::move(sources)) {}

// Each pack becomes one panel, in stored order, with its own requirement and state. The
// description, bonus and price belong to the popup as a whole and are taken from the first pack.
DelayedRewardsPromotionViewData GameDelayedRewardsPromotionPopupController::CreateViewModel(
    const tobrins::promotions::DelayedRewardsPromotionData& data, const Sources& sources) {
    DelayedRewardsPromotionViewData view;
    const auto& packs = data.CurrentContentData;
    // Packs past the limit are dropped without a log entry: of five packs, those at indexes 0, 1
    // and 2 get a panel.
    for (std::size_t index = 0; index < packs.size() && index < SupportedContentPacksCountMax; ++index) {
        const auto& pack = packs[index];
        DelayedRewardsPromotionRewardPanelViewData panel;
        panel.RequirementText = pack.RequirementType == DelayedRewardsPromotionContentRequirementType::Days
                                    ? "NewbiePackPopup_Day"
                                    : "NewbiePackPopup_Level";
        panel.RequirementValue = pack.RequirementValue;
        panel.ContentState = pack.ContentState;
        for (const PromotionContentData& reward : pack.Items) {
            DelayedRewardsPromotionRewardElementViewData element;
            if (sources.Look) {
                RewardLook look = sources.Look(reward);
                element.Icon = std::move(look.Icon);
                element.CardIconKey = std::move(look.CardIconKey);
                element.RewardText = std::move(look.RewardText);
            }
            // For TemporaryNoAds the amount is a number of seconds and is shown as a time, with
            // zero standing in for a value beyond 64 bits. Other rewards show a count with an "x"
            // in front.
            element.Amount = reward.RewardType == config::UniversalRewardType::TemporaryNoAds
                                 ? tobrins::common::UILocale::GetAliquotTimeWithWords(
                                       reward.RewardAmount.FitsInt64() ? reward.RewardAmount.ToInt64() : 0, 1)
                                 : "x" + tobrins::common::BigIntExtensions::ToReadable(reward.RewardAmount);
            // Set for chests alone, as the id is what a chest info click needs to name the chest.
            if (reward.RewardType == config::UniversalRewardType::Chest) {
                element.ChestId = reward.RewardId;
            }
            panel.RewardElementViewDataList.push_back(std::move(element));
        }
        view.RewardPanels.push_back(std::move(panel));
    }
    // The first pack decides the wording for the whole popup, even if later packs have another
    // requirement type. Without packs byDays is false and the level description is used.
    const bool byDays = !packs.empty() &&
                        packs.front().RequirementType == DelayedRewardsPromotionContentRequirementType::Days;
    // A first pack not sold for real money is logged but does not stop the build; its AndroidId is
    // still used for the price text below.
    if (!packs.empty() && packs.front().PriceType != tobrins::promotions::PriceType::Real) {
        platform::log::Logger::Error(
            "DelayedRewardsPromotionPopupController> Price type of first content is not valid!");
    }
    view.DescriptionText = byDays ? "NewbiePackPopup_Description" : "NewbiePackPopup_DescriptionLevel";
    view.BonusText = packs.empty() ? std::string() : packs.front().BonusText;
    view.PriceText =
        packs.empty() || !sources.PriceText ? std::string() : sources.PriceText(packs.front().AndroidId);
    view.IsPurchased = data.IsPurchased;
    return view;
}

platform::task::Task<> GameDelayedRewardsPromotionPopupController::Show() {
    // Keeps the controller alive across the co_await and is copied into the handlers below. It
    // requires that a shared_ptr already owns the controller.
    std::shared_ptr<GameDelayedRewardsPromotionPopupController> self = shared_from_this();
    const DelayedRewardsPromotionViewData data =
        CreateViewModel(promotion_.PromotionDataReadOnly(), sources_);
    DelayedRewardsPromotionPopupProvider* popup =
        co_await popups_.ShowPopupOfType<DelayedRewardsPromotionPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    popup_.Reset(popup);
    // Initialize runs once for each opened popup, ahead of the first UpdatePopup; later redraws
    // call UpdatePopup alone.
    popup->Initialize();
    popup->UpdatePopup(data, promotion_.EndPromotionTime(), !promotion_.PromotionDataReadOnly().IsPurchased);
    // The confirmation receives the function that returns the counter by reference, not a copy of
    // the count, so it works on the same counter across showings.
    popup->SetCloseConfirmation(std::make_shared<DelayedRewardsPromotionPopupCloseConfirmation>(
        popups_, promotion_, sources_.ConfirmationShownCount));

    popup->OnBuyButtonClicked()
        .Subscribe([self](const platform::reactive::Unit&) { self->promotion_.TryBuy(); })
        .AddTo(*popup);
    // The claim runs on its own and is not awaited here. Its visible result arrives through
    // ContentClaimed below, which redraws the popup.
    popup->OnClaimedClicked()
        .Subscribe([self](std::int32_t value) { self->promotion_.ClaimContent(value).Forget(); })
        .AddTo(*popup);
    popup->ChestInfoClicked()
        .Subscribe([self](const std::string& chestId) {
            if (self->sources_.ShowChestInfo) {
                self->sources_.ShowChestInfo(chestId);
            }
        })
        .AddTo(*popup);
    // Both conditions are read at the moment of closing, not when the popup opened. A promotion
    // that was not force-shown, or is no longer active, is left as it is when the popup closes.
    popup->CloseStream()
        .Subscribe([self](const platform::reactive::Unit&) {
            if (self->promotion_.PromotionDataReadOnly().ForcedShown &&
                self->promotion_.IsPromotionActive()) {
                self->promotion_.ForceGiveUnclaimedRewardsAndEndPromotion().Forget();
            }
        })
        .AddTo(*popup);
    sources_.SecondPassed
        .Subscribe([self](const platform::reactive::Unit&) {
            if (DelayedRewardsPromotionPopupProvider* open = self->popup_.Get(); open != nullptr) {
                open->UpdateTimer();
            }
        })
        .AddTo(*popup);
    // The claimed pack is not used: the redraw reads the full promotion data again, so the panels
    // reflect the state of all shown packs.
    promotion_.ContentClaimed()
        .Subscribe([self](const tobrins::promotions::PromotionDelayedRewardsController::Pack&) {
            self->UpdatePopup();
        })
        .AddTo(*popup);
    promotion_.ContentUnlocked()
        .Subscribe([self](const platform::reactive::Unit&) { self->UpdatePopup(); })
        .AddTo(*popup);
    promotion_.PromotionClosed()
        .Subscribe([self](const platform::reactive::Unit&) {
            if (DelayedRewardsPromotionPopupProvider* open = self->popup_.Get(); open != nullptr) {
                open->Close();
            }
        })
        .AddTo(*popup);
    // A purchase stops the timer first and then redraws, and that redraw passes false as the last
    // argument of UpdatePopup because IsPurchased is now read again.
    promotion_.PromotionPurchased()
        .Subscribe([self](const platform::reactive::Unit&) {
            if (DelayedRewardsPromotionPopupProvider* open = self->popup_.Get(); open != nullptr) {
                open->SetTimerActive(false);
            }
            self->UpdatePopup();
        })
        .AddTo(*popup);
}

// May be called at any time, as it does nothing when no popup is held. The data is read from the
// promotion on each call, so callers need not pass what has changed.
void GameDelayedRewardsPromotionPopupController::UpdatePopup() {
    DelayedRewardsPromotionPopupProvider* popup = popup_.Get();
    if (popup == nullptr) {
        return;
    }
    const auto& data = promotion_.PromotionDataReadOnly();
    popup->UpdatePopup(CreateViewModel(data, sources_), promotion_.EndPromotionTime(), !data.IsPurchased);
}

}  // namespace tobrins::ui::popup::promotions
