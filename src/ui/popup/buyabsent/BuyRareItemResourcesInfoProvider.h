#pragma once

#include "common/RareItemType.h"
#include "ui/popup/buyabsent/BuyResourcesInfoProvider.h"

namespace tobrins::balance {
class RareItemsInfoProvider;
}

namespace tobrins::ui::popup::buyabsent {

// The crystals the rare item's next upgrade lacks. Its missing scrolls have no price and are left
// out.
class BuyRareItemResourcesInfoProvider final : public BuyResourcesInfoProvider {
public:
    BuyRareItemResourcesInfoProvider(const balance::ILocaleInfo& locale,
                                     const tobrins::shop::BuyAbsentResourcesPriceProvider& prices,
                                     tobrins::common::RareItemType itemType,
                                     const balance::RareItemsInfoProvider& items)
        : BuyResourcesInfoProvider(locale, prices), itemType_(itemType), items_(items) {}

    BuyAbsentResourcesProvider& CreateUi(BuyAbsentResourcesProvider& popup) const override;

private:
    AbsentResources ReadAbsentResources() const override;

    tobrins::common::RareItemType itemType_;
    const balance::RareItemsInfoProvider& items_;
};

}  // namespace tobrins::ui::popup::buyabsent
