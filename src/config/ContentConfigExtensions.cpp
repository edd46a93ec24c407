/*
 * Copies one reward line into the reward views' input under that struct's own field names;
 * RewardQueryId becomes Id, and Amount travels as text, not yet evaluated.
 */
#include "config/ContentConfigExtensions.h"

namespace tobrins::config {

RewardViewInfoService::Input ContentConfigExtensions::ToRewardViewInput(const ContentConfig& config) {
    RewardViewInfoService::Input input;
    input.Type = config.RewardType;
    input.ValueFormula = config.Amount;
    input.Rarity = config.CardRarity;
    input.ScrollType = config.ScrollType;
    input.TimePotionSlotId = config.TimePotionSlotId;
    input.Id = config.RewardQueryId;
    input.IconSpriteName = config.Icon;
    return input;
}

}  // namespace tobrins::config
