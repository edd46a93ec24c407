/*
 * Gathers the data that the single-card popups share and hands it to their parts. Fill has to run
 * first, as it reads the balance and the config; ShowIn then only passes on the stored values and
 * can serve popups with different sets of parts.
 */
#include "ui/popup/cardupgrade/CardInfoViewData.h"

#include "balance/CardInfoProvider.h"
#include "common/RarityType.h"
#include "config/CardConfig.h"
#include "config/UniversalRewardType.h"
#include "ui/window/cards/CardProvider.h"
#include "userdata/LockingState.h"

namespace tobrins::ui::popup::cardupgrade {

void CardInfoViewData::Fill(CardInfoViewData& data, const balance::CardInfoProvider& cards,
                            const config::CardConfig& card, bool isMagicLevelLocked) {
    // This assignment comes before the flags because model refers to the stored copy, from which
    // the level, rarity and state below are taken.
    data.Card = cards.GetCardViewModel(card.Id);
    const balance::CardInfoProvider::ParameterTexts parameter = cards.GetCardParameterInfo(card.Id);
    const balance::CardViewModel& model = data.Card;
    const bool isFound = model.State == userdata::LockingState::Found;

    data.HeaderToken = "CardUpgradeProvider_RuneToken";
    data.HeaderDescriptionToken = card.GetNameToken();
    data.HeaderDescriptionParameter = model.Level;

    data.Info.DescriptionToken = card.GetDescriptionToken();
    data.Info.Level = model.Level;
    data.Info.Rarity = model.Rarity;
    data.Info.IsNotFound = !isFound;

    // A card not yet found has no parameter panel here; the caller may fill another panel for that
    // case.
    data.Parameter.IsVisible = isFound;
    data.Parameter.IsMaxLevel = model.IsMaxLevel;
    data.Parameter.NameToken = card.GetParameterToken();
    data.Parameter.CurrentValue = parameter.Current;
    data.Parameter.NextValue = parameter.Next;
    data.Parameter.CurrentLevel = model.Level;
    // Always the level plus one, so level 4 gives 5, and it is computed at the highest level too;
    // IsMaxLevel beside it tells the cases apart.
    data.Parameter.NextLevel = model.Level + 1;
    data.Parameter.IsRewardVisible = !isMagicLevelLocked && !model.IsMaxLevel;
    data.Parameter.RewardIcon = "core_icon_resource_crystall";
    data.Parameter.Reward = cards.GetCardUpgradeCrystalReward(card.Id);
    // The current value is hidden only for a magical card at level 0; a magical card at level 1,
    // or another rarity at level 0, keeps it.
    data.Parameter.RewardType = config::UniversalRewardType::Crystal;
    data.Parameter.ShouldHideCurrentValue =
        model.Rarity == tobrins::common::RarityType::Magical && model.Level == 0;
}

void CardInfoViewData::ShowIn(window::cards::CardProvider* cardView, panels::InfoPanel* info,
                              panels::ParameterWithLevelPanel* parameter) const {
    // Each part is optional, and a null one is skipped without affecting the others.
    if (cardView != nullptr) {
        cardView->UpdateVisuals(Card, false);
        cardView->SetAsInfoView();
    }
    if (info != nullptr) {
        info->SetValue(Info);
    }
    if (parameter != nullptr) {
        parameter->SetValue(Parameter);
    }
}

}  // namespace tobrins::ui::popup::cardupgrade
