/*
 * Prices missing resources in gems from the unit prices of a config. GetPrice sums what
 * GetPriceList returns, and GetPriceList asks TryGetOneItemPrice for the unit price of each entry
 * and scales it by the missing amount. Card prices depend on rarity, which comes through a
 * callback, so the pricing itself needs no card configs. The config is held by reference and read
 * at each call, so values changed in place count from the next call.
 */
#include "shop/BuyAbsentResourcesPriceProvider.h"

#include <utility>

#include "balance/CardInfoProvider.h"
#include "common/BigIntExtensions.h"
#include "config/CardsConfig.h"
#include "meta/GetAbsentResourceConfig.h"
#include "userdata/CardResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/ElixirResource.h"

namespace tobrins::shop {

namespace {

// Crystals the config leaves unpriced still cost something: they are the one rare-item resource sold.
constexpr float kDefaultCrystalPrice = 0.2f;

}  // namespace

BuyAbsentResourcesPriceProvider::BuyAbsentResourcesPriceProvider(const meta::GetAbsentResourceConfig& config,
                                                                 CardRarity cardRarity)
    : config_(config), cardRarity_(std::move(cardRarity)) {}

// Wraps the card lookup in a rarity callback and hands it to the other constructor. The callback
// keeps a reference to cards, so cards must outlive this object and its copies, as must config.
BuyAbsentResourcesPriceProvider::BuyAbsentResourcesPriceProvider(const meta::GetAbsentResourceConfig& config,
                                                                 const balance::CardInfoProvider& cards)
    : BuyAbsentResourcesPriceProvider(
          config, [&cards](const userdata::CardResource& card) -> std::optional<common::RarityType> {
              const std::optional<std::string> id = cards.GetCardId(card);
              const config::CardConfig* found = id ? cards.CardsConfig().GetCard(*id) : nullptr;
              // A card without an id and an id without a config both end as no rarity, which
              // leaves the card unpriced.
              return found != nullptr ? std::optional(found->Rarity) : std::nullopt;
          }) {}

std::optional<float> BuyAbsentResourcesPriceProvider::TryGetOneItemPrice(
    const userdata::ResourceBase& resource) const {
    float price = 0.0f;
    if (dynamic_cast<const userdata::CrystalResource*>(&resource) != nullptr) {
        // Only an exact 0 counts as unpriced: 0 gives 0.2, while a negative price is kept here and
        // refused below.
        price = config_.AbsentCrystalPrice == 0.0f ? kDefaultCrystalPrice : config_.AbsentCrystalPrice;
    } else if (dynamic_cast<const userdata::ElixirResource*>(&resource) != nullptr) {
        price = config_.AbsentElixirPrice;
    } else if (const auto* card = dynamic_cast<const userdata::CardResource*>(&resource); card != nullptr) {
        const std::optional<common::RarityType> rarity = cardRarity_ ? cardRarity_(*card) : std::nullopt;
        price = rarity ? config_.GetCardPrice(*rarity) : 0.0f;
    }
    // Not above 0 also catches a NaN from a broken config.
    if (!(price > 0.0f)) {
        return std::nullopt;
    }
    return price;
}

BuyAbsentResourcesPriceProvider::AbsentResources BuyAbsentResourcesPriceProvider::GetPriceList(
    const AbsentResources& absent) const {
    AbsentResources prices;
    prices.reserve(absent.size());
    for (const auto& [resource, amount] : absent) {
        platform::numeric::BigInteger price(0);
        if (resource != nullptr) {
            if (const std::optional<float> unit = TryGetOneItemPrice(*resource)) {
                // Widened before the scaling: a single-precision 0.7 is just below 0.7, and the
                // price follows that value rather than the rounded one.
                price = common::BigIntExtensions::MultiplyBonus(amount, static_cast<double>(*unit));
                // Three crystals at 0.2 come to 0.6 and cost 1. The minimum holds per entry, not
                // for the whole list, so two such entries cost 2.
                if (price < 1) {
                    price = platform::numeric::BigInteger(1);
                }
            }
        }
        // Null and unpriced entries stay in the list at 0, so the result matches absent index by
        // index.
        prices.emplace_back(resource, std::move(price));
    }
    return prices;
}

platform::numeric::BigInteger BuyAbsentResourcesPriceProvider::GetPrice(const AbsentResources& absent) const {
    platform::numeric::BigInteger total(0);
    for (const auto& [resource, price] : GetPriceList(absent)) {
        total += price;
    }
    return total;
}

}  // namespace tobrins::shop
