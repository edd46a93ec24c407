#include "config/CardConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "common/RarityTypeExtensions.h"

namespace tobrins::config {

std::string CardConfig::GetCardRarityTitleBackground() const {
    return common::RarityTypeExtensions::RarityCardTitleBackgroundKey(Rarity);
}

std::string CardConfig::GetCardPopupRarityTitleBackground() const {
    return "card_popup_rarity_title_" + common::RarityTypeExtensions::NameToken(Rarity);
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::CardConfig)
