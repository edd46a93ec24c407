/*
 * Drives the popup of a levelled reward pass with a free and a premium side. Show fills it from
 * the pass data, wires clicks and events, marks the pass as viewed and opens the info popup if it
 * has not been shown yet. A claim click is first judged by level and purchase, and either goes to
 * the pass or ends in a tooltip; the row changes only when the pass reports the claim through
 * ContentClaimed. The view data also carries a total worth of the premium side, summed from
 * configured reward values.
 */
#include "ui/popup/promotions/GameRubyPromotionPopupController.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/Logger.h"
#include "platform/ui/RectTransform.h"
#include "promotions/PromotionRubyController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/RubyPromotionPopupCloseConfirmation.h"
#include "ui/popup/promotions/RubyPromotionPopupProvider.h"

namespace tobrins::ui::popup::promotions {

using tobrins::promotions::RubyPromotionLevelRewardData;

GameRubyPromotionPopupController::GameRubyPromotionPopupController(
    PopupController& popups, tobrins::promotions::PromotionRubyController& pass, Sources sources)
    : popups_(popups), pass_(pass), sources_(std::move(sources)) {}

// Returns the worth of one unit of the reward; the caller multiplies it by the amount. The
// configured value is a string that evaluate turns into a number.
double GameRubyPromotionPopupController::CalculateRewardValue(
    const config::ContentConfig& reward,
    const std::vector<tobrins::promotions::RubyPromotionRewardValueConfig>& values,
    const std::function<double(const std::string&)>& evaluate) {
    const tobrins::promotions::RubyPromotionRewardValueConfig* picked = nullptr;
    for (const auto& value : values) {
        if (value.Reward.RewardType != reward.RewardType) {
            continue;
        }
        // The type must match in every case. Chests and specific cards must also match by id, and
        // random cards by rarity; for the remaining types the type alone is enough.
        const bool byId = reward.RewardType == config::UniversalRewardType::Chest ||
                          reward.RewardType == config::UniversalRewardType::SpecificCard;
        const bool byRarity = reward.RewardType == config::UniversalRewardType::RandomCard;
        if ((byId && value.Reward.RewardQueryId != reward.RewardQueryId) ||
            (byRarity && value.Reward.CardRarity != reward.CardRarity)) {
            continue;
        }
        // The first match in list order wins, so a later entry for the same reward has no effect.
        picked = &value;
        break;
    }
    // A reward without a value, or a missing evaluate function, is logged and counts as zero, so
    // the total is still produced from the other rewards.
    if (picked == nullptr || !evaluate) {
        platform::log::Logger::Error(
            "RubyPromotionPopupController> No reward value config for rewardType: {}, id: {}",
            static_cast<std::int32_t>(reward.RewardType), reward.RewardQueryId.value_or(""));
        return 0.0;
    }
    return evaluate(picked->Value);
}

// Adds value times amount over the premium rewards of all levels, whatever their claim state, so
// the total does not shrink as rewards are claimed.
std::string GameRubyPromotionPopupController::GetPremiumRewardsValue(
    const tobrins::promotions::RubyPromotionLevelRewards& levelRewards, const Sources& sources) {
    double sum = 0.0;
    static const std::vector<tobrins::promotions::RubyPromotionRewardValueConfig> none;
    // Without a value source the list is empty, so each premium reward fails the lookup and adds
    // zero.
    const auto& values = sources.RewardValues ? sources.RewardValues().RewardValues : none;
    for (const auto& [level, rewards] : levelRewards) {
        for (const RubyPromotionLevelRewardData& reward : rewards) {
            if (!reward.IsPremium) {
                continue;
            }
            const double amount = sources.Amount ? sources.Amount(reward.Reward) : 0.0;
            sum += CalculateRewardValue(reward.Reward, values, sources.Evaluate) * amount;
        }
    }
    // Rounding up happens once, on the sum. Premium rewards worth 2.5 times 3 and 1.2 times 1 add
    // up to 8.7 and show "9"; rounding each product first would give 10.
    return std::to_string(static_cast<long long>(std::ceil(sum)));
}

// Makes one row per level with the free and premium rewards in stored order. Without a Look source
// the icon, amount and label stay at their defaults, while state and type are still filled.
RubyPromotionViewData GameRubyPromotionPopupController::CreateViewModel(
    const tobrins::promotions::RubyPromotionData& data) const {
    RubyPromotionViewData view;
    for (const auto& [level, rewards] : data.LevelRewards) {
        RubyPromotionLevelPanelViewData row;
        row.Level = level;
        for (const RubyPromotionLevelRewardData& reward : rewards) {
            RubyPromotionRewardViewData shown;
            shown.IsPremium = reward.IsPremium;
            shown.State = reward.State;
            shown.RewardType = reward.Reward.RewardType;
            if (sources_.Look) {
                RewardLook look = sources_.Look(reward.Reward);
                shown.Icon = std::move(look.Icon);
                shown.Amount = std::move(look.Amount);
                shown.Label = std::move(look.Label);
            }
            row.Rewards.push_back(std::move(shown));
        }
        view.LevelPanels.push_back(std::move(row));
    }
    view.IsPremiumBought = data.IsPurchased;
    view.PriceText = sources_.PriceText ? sources_.PriceText(data.OfferId()) : std::string();
    view.PremiumRewardsValueText = GetPremiumRewardsValue(data.LevelRewards, sources_);
    view.BonusText = data.BonusAmount;
    return view;
}

platform::task::Task<> GameRubyPromotionPopupController::Show() {
    std::shared_ptr<GameRubyPromotionPopupController> self = shared_from_this();
    RubyPromotionPopupProvider* popup = co_await popups_.ShowPopupOfType<RubyPromotionPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    popup_.Reset(popup);
    popup->SetDependencies(sources_.Pointer);
    // Read after the popup has opened, so the first fill shows the pass as it is now and not as it
    // was when Show was called.
    const auto& data = pass_.PromotionDataReadOnly();
    popup->SetCloseConfirmation(std::make_shared<RubyPromotionPopupCloseConfirmation>(
        popups_, data.ShowConfirmationPopup, data.PromotionId));
    popup->UpdatePopup(CreateViewModel(data), sources_.CurrentLevel ? sources_.CurrentLevel() : 0);
    // Comes after UpdatePopup so that the level rows are filled before the scroll position is
    // worked out.
    popup->UpdateScrollPosition();

    popup->ClaimClicked()
        .Subscribe([self](const std::pair<std::int32_t, bool>& click) {
            self->HandleClaimClicked(click.first, click.second);
        })
        .AddTo(*popup);
    popup->OnBuyButtonClicked()
        .Subscribe([self](const platform::reactive::Unit&) { self->pass_.TryBuy(); })
        .AddTo(*popup);
    popup->OnPopupInfoClicked()
        .Subscribe([self](const platform::reactive::Unit&) { self->ShowInfo(); })
        .AddTo(*popup);
    pass_.ContentClaimed()
        .Subscribe([self](const std::pair<RubyPromotionLevelRewardData, std::int32_t>& claimed) {
            self->HandleContentClaimed(claimed.first, claimed.second);
        })
        .AddTo(*popup);
    // A purchase unlocks the premium side in place; the view data is not rebuilt.
    pass_.PromotionPurchased()
        .Subscribe([self](const platform::reactive::Unit&) {
            if (RubyPromotionPopupProvider* open = self->popup_.Get(); open != nullptr) {
                open->UnlockPremiumContent();
            }
        })
        .AddTo(*popup);
    pass_.SetViewed();
    // Runs last, when the popup is filled and its handlers are connected, so the info popup opens
    // over a working one.
    if (!pass_.PromotionDataReadOnly().InfoShown) {
        ShowInfo();
    }
}

// Serves both the automatic first showing and the info button. The tutorial step is completed on
// each call, even when no ShowInfoPopup function is set.
void GameRubyPromotionPopupController::ShowInfo() {
    if (sources_.ShowInfoPopup) {
        sources_.ShowInfoPopup();
    }
    pass_.CompleteIntroTutorial();
}

void GameRubyPromotionPopupController::HandleContentClaimed(const RubyPromotionLevelRewardData& reward,
                                                            std::int32_t level) {
    RubyPromotionPopupProvider* open = popup_.Get();
    if (open == nullptr) {
        return;
    }
    const config::UniversalRewardType kind = reward.Reward.RewardType;
    // The flight starts from the reward's place in its row, so its position is read before
    // ClaimContent changes the row. If the row has no root for that side, the flight is skipped
    // and the claim is still shown.
    if (tobrins::promotions::PromotionRubyController::IsInstantReward(kind) && sources_.FlyIcons) {
        if (platform::ui::RectTransform* side = open->GetRewardRoot(level, reward.IsPremium)) {
            sources_.FlyIcons(kind, side->Owner().GetTransform().Position());
        }
    }
    open->ClaimContent(level, reward.IsPremium);
}

// Level is checked before purchase. At current level 5, a free reward of level 3 is claimed, while
// a premium one of level 3 is claimed if the pass is bought and otherwise gets the buy-premium
// tooltip. A free reward of level 7 gets the level tooltip, and a premium one of level 7 without
// the purchase gets the tooltip naming both conditions.
void GameRubyPromotionPopupController::HandleClaimClicked(std::int32_t level, bool isPremium) {
    RubyPromotionPopupProvider* popup = popup_.Get();
    const bool bought = pass_.PromotionDataReadOnly().IsPurchased;
    const std::int32_t current = sources_.CurrentLevel ? sources_.CurrentLevel() : 0;
    if (current >= level) {
        if (!isPremium || bought) {
            // Does not need the popup, unlike the tooltips. The task is not awaited;
            // HandleContentClaimed updates the row when the claim is reported.
            pass_.TryClaimContent(level, isPremium).Forget();
        } else if (popup != nullptr) {
            popup->ShowCantClaimRewardTooltip(level, isPremium, BuyPremiumTooltipToken);
        }
        return;
    }
    if (popup != nullptr) {
        // The || binds tighter than the ?:, so the plain level tooltip is chosen for a free reward
        // or a bought pass.
        popup->ShowCantClaimRewardTooltip(
            level, isPremium,
            !isPremium || bought ? LockedByLevelTooltipToken : LockedByLevelAndBuyPremiumTooltipToken);
    }
}

}  // namespace tobrins::ui::popup::promotions
