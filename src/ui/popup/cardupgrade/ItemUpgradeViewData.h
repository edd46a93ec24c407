#pragma once

#include <string>
#include <utility>

#include "balance/PortraitViewData.h"
#include "common/LocaleArgument.h"
#include "common/RarityType.h"
#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "ui/popup/cardupgrade/ItemUpgradePopupProvider.h"
#include "userdata/LockingState.h"

namespace tobrins::ui::popup::cardupgrade {

// What the rare and the legendary item popups show alike: the header, the info panel, the
// parameter with its next value and the magic points an upgrade pays. The caller adds the
// requirement's resources and what the buttons may do.
template <typename ItemConfig>
ItemUpgradePopupProvider::ViewData ItemUpgradeViewData(
    const balance::PortraitViewData& model, const ItemConfig& config, tobrins::common::RarityType rarity,
    std::string current, std::string next, const platform::numeric::BigInteger& rewardMagicPoints) {
    const bool isFound = model.State == userdata::LockingState::Found;
    const bool isNotFound = model.State == userdata::LockingState::NotFound;

    ItemUpgradePopupProvider::ViewData data;
    data.HeaderToken = config.NameToken();
    data.HeaderDescriptionToken = isNotFound ? "CardNotFoundText" : isFound ? "CardLevelText" : "";
    data.HeaderDescriptionParameter = tobrins::common::LocaleArgument(model.Level);
    data.ItemViewModel = model;
    data.Info.Level = model.Level;
    data.Info.Rarity = rarity;
    data.Info.DescriptionToken = config.DescriptionToken();
    data.Info.IsNotFound = isNotFound;
    data.Parameter.IsVisible = true;
    data.Parameter.NameToken = config.ParameterToken();
    data.Parameter.CurrentValue = std::move(current);
    data.Parameter.NextValue = std::move(next);
    data.Parameter.IsMaxLevel = model.IsMaxLevel;
    data.Parameter.CurrentLevel = model.Level;
    data.Parameter.NextLevel = model.Level + 1;
    data.Parameter.IsRewardVisible = !model.IsMaxLevel && isFound;
    data.Parameter.RewardIcon = "skill_level_small";
    data.Parameter.Reward = rewardMagicPoints;
    data.Parameter.RewardType = config::UniversalRewardType::MagicPoint;
    data.Requirement.IsVisible = isFound && !model.IsMaxLevel;
    return data;
}

}  // namespace tobrins::ui::popup::cardupgrade
