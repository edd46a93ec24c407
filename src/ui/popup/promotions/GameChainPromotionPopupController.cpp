/*
 * Turns the remaining links of a promotion chain into panel view data and keeps one open popup in
 * step with the chain. Show opens and fills the popup, then subscribes to the popup, the chain and
 * the one-second tick, and reports the opening last. When the next link becomes available the
 * panels are rebuilt from the chain's current state, not patched. The handlers hold a shared
 * pointer to the controller, and those that touch the popup fetch it again through popup_ and test
 * it for null.
 */
#include "ui/popup/promotions/GameChainPromotionPopupController.h"

#include <memory>
#include <utility>

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/log/Logger.h"
#include "promotions/PromotionChainsController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/ChainPromotionPopupProvider.h"

namespace tobrins::ui::popup::promotions {

using tobrins::promotions::ChainContentItemPriceType;
using tobrins::promotions::PromotionChainContentItemsData;
using tobrins::promotions::PromotionContentData;

GameChainPromotionPopupController::GameChainPromotionPopupController(
    PopupController& popups, tobrins::promotions::PromotionChainsController& chain, Sources sources)
    : popups_(popups), chain_(chain), sources_(std::move(sources)) {}

// The amount text has three forms. An ordinary reward shows its readable amount; a time potion
// without a slot treats the amount itself as seconds; a time potion with a slot shows the slot's
// seconds and moves the amount to TimePotionSlotsAmount. For example, amount 3 with a slot of 3600
// seconds gives the time text of 3600 and a slots amount made from 3.
std::optional<RewardElementViewData> GameChainPromotionPopupController::CreateRewardElementViewData(
    const PromotionContentData& reward, const Sources& sources) {
    RewardElementViewData view;
    view.AmountText = tobrins::common::BigIntExtensions::ToReadable(reward.RewardAmount);
    if (reward.RewardType == config::UniversalRewardType::TimePotion) {
        if (reward.TimePotionSlotId.empty()) {
            // An amount that does not fit 64 bits is shown as zero seconds instead of being
            // converted.
            const std::int64_t seconds = reward.RewardAmount.FitsInt64() ? reward.RewardAmount.ToInt64() : 0;
            view.AmountText = tobrins::common::UILocale::GetAliquotTimeWithWords(seconds, 1);
        } else {
            // An unset source and an unknown slot end the same way: no view data, and
            // CreateLinksViewData leaves the reward out.
            const std::optional<std::int64_t> slotSeconds =
                sources.TimePotionSlotSeconds ? sources.TimePotionSlotSeconds(reward.TimePotionSlotId)
                                              : std::nullopt;
            if (!slotSeconds.has_value()) {
                return std::nullopt;
            }
            view.AmountText = tobrins::common::UILocale::GetAliquotTimeWithWords(*slotSeconds, 1);
            view.TimePotionSlotsAmount = tobrins::common::BigIntExtensions::ToReadable(reward.RewardAmount);
        }
    }
    if (sources.Look) {
        RewardLook look = sources.Look(reward);
        view.Icon = std::move(look.Icon);
        view.CardIconKey = std::move(look.CardIconKey);
    }
    // An empty icon, also the result of an unset Look, is only logged; the element is still
    // returned and shown with its amount.
    if (view.Icon.empty()) {
        platform::log::Logger::Error("Sprite for rewardtype: {} not found!",
                                     static_cast<std::int32_t>(reward.RewardType));
    }
    view.IsChest = reward.RewardType == config::UniversalRewardType::Chest;
    return view;
}

std::vector<ChainPromotionReardPanelViewData> GameChainPromotionPopupController::CreateLinksViewData(
    const std::vector<PromotionChainContentItemsData>& links, std::int32_t currentIndex,
    const Sources& sources) {
    std::vector<ChainPromotionReardPanelViewData> panels;
    panels.reserve(links.size());
    for (const PromotionChainContentItemsData& link : links) {
        ChainPromotionReardPanelViewData panel;
        panel.type = link.PriceType;
        // Real links take the store's text for their product id, or an empty text without a price
        // source; the other two kinds use a fixed key and need no source.
        switch (link.PriceType) {
            case ChainContentItemPriceType::Real:
                panel.PriceText = sources.GetIapPrice ? sources.GetIapPrice(link.AndroidId) : std::string();
                break;
            case ChainContentItemPriceType::Ads:
                panel.PriceText = "RewardChainPopup_AdsText";
                break;
            case ChainContentItemPriceType::Free:
                panel.PriceText = "RewardChainPopup_FreeText";
                break;
        }
        // Link numbers run one ahead of the chain's index: with currentIndex 2 the link numbered 3
        // is unlocked, while 2 and 4 are locked. OnPopupClosed finds the current link by the same
        // rule, so the two must change together.
        panel.IsLocked = link.Number != currentIndex + 1;
        for (const PromotionContentData& reward : link.Items) {
            // Skipped rewards leave no gap, so a panel can hold fewer elements than its link has
            // items.
            if (std::optional<RewardElementViewData> element = CreateRewardElementViewData(reward, sources)) {
                panel.RewardElementsData.push_back(std::move(*element));
            }
        }
        panels.push_back(std::move(panel));
    }
    return panels;
}

platform::task::Task<> GameChainPromotionPopupController::Show() {
    // Taken before the first suspension so that the controller outlives the wait for the popup
    // even if the caller drops its pointer. The object must already be owned by a shared_ptr,
    // otherwise shared_from_this throws.
    std::shared_ptr<GameChainPromotionPopupController> self = shared_from_this();
    ChainPromotionPopupProvider* popup = co_await popups_.ShowPopupOfType<ChainPromotionPopupProvider>();
    if (popup == nullptr) {
        platform::log::Logger::Error("ChainPromotionPopupProvider not found!");
        co_return;
    }
    popup_.Reset(popup);
    popup->Show(chain_.EndPromotionTime(),
                CreateLinksViewData(chain_.GetAllRemainingLinks(), chain_.CurrentIndex(), sources_),
                chain_.IsInfinite());

    sources_.SecondPassed
        .Subscribe([self](const platform::reactive::Unit&) {
            if (ChainPromotionPopupProvider* open = self->popup_.Get(); open != nullptr) {
                open->UpdateTimer();
            }
        })
        .AddTo(*popup);
    popup->GiveButtonClickedStream()
        .Subscribe([self](const platform::reactive::Unit&) { self->chain_.TryBuyCurrentReward(); })
        .AddTo(*popup);
    popup->CloseStream()
        .Subscribe([self](const platform::reactive::Unit&) { self->OnPopupClosed(); })
        .AddTo(*popup);
    // The emitted number is ignored; links and index are read from the chain again. OnLinkGived
    // runs on the old panels before SetLinkData replaces them.
    chain_.NextLinkAvailableStream()
        .Subscribe([self](std::int32_t) {
            ChainPromotionPopupProvider* open = self->popup_.Get();
            if (open == nullptr) {
                return;
            }
            open->OnLinkGived();
            open->SetLinkData(CreateLinksViewData(self->chain_.GetAllRemainingLinks(),
                                                  self->chain_.CurrentIndex(), self->sources_));
        })
        .AddTo(*popup);
    chain_.BeforeRewardsGivingStream()
        .Subscribe([self](const platform::reactive::Unit&) {
            if (ChainPromotionPopupProvider* open = self->popup_.Get(); open != nullptr) {
                open->BlockFirstButtonBeforeGivingRewards();
            }
        })
        .AddTo(*popup);

    // The chain hears of the showing only after the subscriptions are in place, so whatever it
    // emits in response already has a handler. A failed opening returns earlier and is never
    // reported as shown.
    chain_.HandlePromotionShown();
    if (sources_.PopupOpened) {
        sources_.PopupOpened();
    }
    popupOpened_.OnNext(platform::reactive::Unit{});
}

// Looks up the link the player was on when the popup closed and signals a skipped ad if that link
// was priced by an ad. With CurrentIndex 0, that is the link numbered 1. If no remaining link has
// the number, nothing is signalled.
void GameChainPromotionPopupController::OnPopupClosed() {
    const std::int32_t current = chain_.CurrentIndex() + 1;
    for (const PromotionChainContentItemsData& link : chain_.GetAllRemainingLinks()) {
        if (link.Number == current) {
            if (link.PriceType == ChainContentItemPriceType::Ads && sources_.AdSkipped) {
                sources_.AdSkipped();
            }
            return;
        }
    }
}

}  // namespace tobrins::ui::popup::promotions
