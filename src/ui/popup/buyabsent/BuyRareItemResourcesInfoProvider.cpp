/*
 * Fills the absent-resources popup for a rare item, using the same base class filter and pricing
 * as the card's offer. Only the source of the missing amounts and the icons differ.
 */
#include "ui/popup/buyabsent/BuyRareItemResourcesInfoProvider.h"

#include "balance/ILocaleInfo.h"
#include "balance/RareItemsInfoProvider.h"
#include "config/ItemTypeExtensions.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesProvider.h"
#include "userdata/CrystalResource.h"
#include "userdata/RareItemResource.h"

namespace tobrins::ui::popup::buyabsent {

namespace {

constexpr const char* kCrystalIcon = "core_icon_resource_crystall";

}  // namespace

// The popup has no slots of its own for rare items: scrolls go through the card line and crystals
// through the elixir line.
BuyAbsentResourcesProvider& BuyRareItemResourcesInfoProvider::CreateUi(
    BuyAbsentResourcesProvider& popup) const {
    // The scroll line stays empty, and so hidden, while scrolls are not sold.
    return popup.SetAbsentResources(AbsentResourcesWithLocale())
        .SetPrice(Locale().GetValue("RubyFormat", {BuyPrice()}))
        .SetAbsentCardValue(GetCount<userdata::RareItemResource>(),
                            config::RareItemTypeExtensions::GetScrollIcon(itemType_))
        .SetAbsentElixirsValue(GetCount<userdata::CrystalResource>(), kCrystalIcon);
}

// The list is passed on as the items report it; GetAbsentResources in the base class does the
// filtering.
BuyResourcesInfoProvider::AbsentResources BuyRareItemResourcesInfoProvider::ReadAbsentResources() const {
    return items_.GetAbsentResourcesForRareItemUpgrade(itemType_);
}

}  // namespace tobrins::ui::popup::buyabsent
