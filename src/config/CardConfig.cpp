#include "config/CardConfig.h"

#include "common/RarityTypeExtensions.h"

namespace tobrins::config {

std::string CardConfig::GetCardRarityTitleBackground() const {
    return common::RarityTypeExtensions::RarityCardTitleBackgroundKey(Rarity);
}

std::string CardConfig::GetCardPopupRarityTitleBackground() const {
    return "card_popup_rarity_title_" + common::RarityTypeExtensions::NameToken(Rarity);
}

}  // namespace tobrins::config
