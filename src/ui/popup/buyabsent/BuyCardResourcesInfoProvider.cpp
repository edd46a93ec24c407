/*
 * Turns what a card lacks for its next upgrade into the popup's texts and icons. This class
 * supplies the raw list and picks the icons, while the base class drops what has no price, adds up
 * the gems and formats the amounts.
 */
#include "ui/popup/buyabsent/BuyCardResourcesInfoProvider.h"

#include "balance/CardInfoProvider.h"
#include "balance/ILocaleInfo.h"
#include "common/RarityTypeExtensions.h"
#include "config/CardsConfig.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesProvider.h"
#include "userdata/CardResource.h"
#include "userdata/ElixirResource.h"

namespace tobrins::ui::popup::buyabsent {

namespace {

constexpr const char* kElixirIcon = "game.header-panel.icon.potion 1";

}  // namespace

BuyAbsentResourcesProvider& BuyCardResourcesInfoProvider::CreateUi(BuyAbsentResourcesProvider& popup) const {
    // An id that the config does not know has no rarity to choose an icon by, so the copies line
    // then gets an empty icon name.
    const config::CardConfig* card = cards_.CardsConfig().GetCard(cardId_);
    const std::string cardIcon =
        card != nullptr ? tobrins::common::RarityTypeExtensions::CardResourceIconName(card->Rarity)
                        : std::string();
    // GetCount gives an empty text for a resource that is not lacking, so a card short only of
    // elixir shows no copies line.
    return popup.SetAbsentResources(AbsentResourcesWithLocale())
        .SetPrice(Locale().GetValue("RubyFormat", {BuyPrice()}))
        .SetAbsentCardValue(GetCount<userdata::CardResource>(), cardIcon)
        .SetAbsentElixirsValue(GetCount<userdata::ElixirResource>(), kElixirIcon);
}

BuyResourcesInfoProvider::AbsentResources BuyCardResourcesInfoProvider::ReadAbsentResources() const {
    return cards_.GetAbsentResourcesForCardUpgrade(cardId_);
}

}  // namespace tobrins::ui::popup::buyabsent
