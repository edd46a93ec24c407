/*
 * Scroll rewards take both icons and the title from the rare-item kind alone, so RareItemType has
 * to be set before they are asked for; the amount plays no part.
 */
#include "balance/PromotionRewards.h"

#include "config/ItemTypeExtensions.h"

namespace tobrins::balance {

std::string ScrollPromotionReward::IconName() const {
    return config::RareItemTypeExtensions::GetScrollIconBig(RareItemType);
}

std::string ScrollPromotionReward::PromotionBoughtIconName() const {
    return config::RareItemTypeExtensions::GetScrollIconBig(RareItemType);
}

std::string ScrollPromotionReward::LocaleToken() const {
    return config::RareItemTypeExtensions::GetScrollTitle(RareItemType);
}

}  // namespace tobrins::balance
