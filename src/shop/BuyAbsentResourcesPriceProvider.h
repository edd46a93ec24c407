#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/RarityType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {
class CardInfoProvider;
}
namespace tobrins::meta {
struct GetAbsentResourceConfig;
}
namespace tobrins::userdata {
class CardResource;
class ResourceBase;
}  // namespace tobrins::userdata

namespace tobrins::shop {

// The gem price of resources an upgrade lacks: per missing unit of elixir, crystals and card copies
// (by the card's rarity), each resource rounded up on its own and at least 1 gem when priced.
// Anything without a unit price (scrolls) costs nothing here.
class BuyAbsentResourcesPriceProvider {
public:
    // Each resource short, with the amount missing, in the order the upgrade names them.
    using AbsentResources = std::vector<std::pair<userdata::ResourceBase*, platform::numeric::BigInteger>>;
    // The rarity of the card that owns a card resource; none for a card the configs do not know.
    using CardRarity = std::function<std::optional<common::RarityType>(const userdata::CardResource&)>;

    // config is the mode's, filled anew in place by a reload.
    BuyAbsentResourcesPriceProvider(const meta::GetAbsentResourceConfig& config, CardRarity cardRarity);
    BuyAbsentResourcesPriceProvider(const meta::GetAbsentResourceConfig& config,
                                    const balance::CardInfoProvider& cards);

    // The sum of the prices of GetPriceList.
    platform::numeric::BigInteger GetPrice(const AbsentResources& absent) const;
    // Each absent resource with its own price, in the same order.
    AbsentResources GetPriceList(const AbsentResources& absent) const;
    // The gems per missing unit, when that is above 0.
    std::optional<float> TryGetOneItemPrice(const userdata::ResourceBase& resource) const;

private:
    const meta::GetAbsentResourceConfig& config_;
    CardRarity cardRarity_;
};

}  // namespace tobrins::shop
