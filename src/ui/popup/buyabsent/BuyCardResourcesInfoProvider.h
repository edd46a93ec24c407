/*
 * Binds the general offer of missing resources to one card, named by its id. The base class calls
 * back into the private override here whenever a price, a list or a text is asked for.
 */
#pragma once

#include <string>
#include <utility>

#include "ui/popup/buyabsent/BuyResourcesInfoProvider.h"

namespace tobrins::balance {
class CardInfoProvider;
}

namespace tobrins::ui::popup::buyabsent {

// The copies and the elixir the card's next upgrade lacks.
class BuyCardResourcesInfoProvider final : public BuyResourcesInfoProvider {
public:
    BuyCardResourcesInfoProvider(const balance::ILocaleInfo& locale,
                                 const tobrins::shop::BuyAbsentResourcesPriceProvider& prices,
                                 std::string cardId, const balance::CardInfoProvider& cards)
        : BuyResourcesInfoProvider(locale, prices), cardId_(std::move(cardId)), cards_(cards) {}

    BuyAbsentResourcesProvider& CreateUi(BuyAbsentResourcesProvider& popup) const override;

private:
    AbsentResources ReadAbsentResources() const override;

    std::string cardId_;
    // Held by reference, so the card info must outlive this object; the id is the object's own
    // string.
    const balance::CardInfoProvider& cards_;
};

}  // namespace tobrins::ui::popup::buyabsent
