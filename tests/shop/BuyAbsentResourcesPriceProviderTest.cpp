/*
 * Prices the resources an upgrade lacks in gems and checks the rounding, the fallbacks and the
 * sum. Each test fills a config with unit prices, builds the provider over it with a rarity
 * lookup, and passes in pairs of resource and amount. GetPriceList is compared entry by entry and
 * GetPrice against the total, so a rounding slip shows in the entry where it happens. Two further
 * tests cover amounts beyond 64 bits and unit prices that are not positive.
 */
#include "shop/BuyAbsentResourcesPriceProvider.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/RarityType.h"
#include "meta/GetAbsentResourceConfig.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/CardResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/ElixirResource.h"
#include "userdata/RareItemResource.h"

namespace tobrins::shop {
namespace {

using common::RarityType;
using platform::numeric::BigInteger;

// One resource of each kind the upgrades lack; the common card has a price, the epic one none.
struct Resources {
    userdata::ElixirResource elixir;
    userdata::CrystalResource crystals;
    userdata::CardResource commonCard;
    userdata::CardResource epicCard;
    userdata::CardResource unknownCard;
    userdata::RareItemResource scrolls;
};

// Cards are told apart by address, not by content, so the lookup works only for the members of
// this very object. The returned function keeps a reference to it: it must outlive the provider
// and must not be replaced by a copy.
BuyAbsentResourcesPriceProvider::CardRarity RaritiesOf(const Resources& held) {
    return [&held](const userdata::CardResource& card) -> std::optional<RarityType> {
        if (&card == &held.commonCard) {
            return RarityType::Common;
        }
        if (&card == &held.epicCard) {
            return RarityType::Epic;
        }
        // Reached for unknownCard: a card without a rarity has no price to look up and ends up
        // costing nothing.
        return std::nullopt;
    };
}

TEST(BuyAbsentResourcesPriceProviderTest, PricesEachResourceOnItsOwnAndSumsThem) {
    Resources held;
    struct Missing {
        userdata::ResourceBase* resource;
        std::int64_t amount;
        std::int64_t price;
    };
    struct Case {
        const char* name;
        float elixirPrice;
        float crystalPrice;
        float commonCardPrice;
        std::vector<Missing> missing;
        std::int64_t total;
    };
    // Worked examples: 250 elixir at 0.05 is 12.5, so 13. A card and an elixir at 0.5 each round
    // up to 1 and give 2, where rounding after the sum would give 1. Ten crystals at 0.2 stay at 2
    // because the float's tiny excess is cut off with the digits past the fourth decimal.
    const std::vector<Case> cases{
        {"12.5 gems round up", 0.05f, 0.0f, 0.0f, {{&held.elixir, 250, 13}}, 13},
        {"a priced resource costs at least one gem", 0.01f, 0.0f, 0.0f, {{&held.elixir, 1, 1}}, 1},
        {"each resource is rounded before the sum",
         0.5f,
         0.0f,
         0.5f,
         {{&held.commonCard, 1, 1}, {&held.elixir, 1, 1}},
         2},
        // The single-precision 0.7 lies just below 0.7: 6999 ten-thousandths per unit.
        {"0.7 is the float's value", 0.7f, 0.0f, 0.0f, {{&held.elixir, 10000, 6999}}, 6999},
        {"crystals without a price cost 0.2", 0.0f, 0.0f, 0.0f, {{&held.crystals, 10, 2}}, 2},
        {"a configured crystal price is kept", 0.0f, 0.5f, 0.0f, {{&held.crystals, 10, 5}}, 5},
        {"a rarity without a price, an unknown card and scrolls cost nothing",
         0.0f,
         0.0f,
         0.5f,
         {{&held.epicCard, 3, 0},
          {&held.unknownCard, 3, 0},
          {&held.scrolls, 40, 0},
          {&held.commonCard, 4, 2}},
         2},
        {"unpriced elixir costs nothing, not the minimum", 0.0f, 0.0f, 0.0f, {{&held.elixir, 250, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        meta::GetAbsentResourceConfig config;
        config.AbsentElixirPrice = c.elixirPrice;
        config.AbsentCrystalPrice = c.crystalPrice;
        // The common rarity gets an entry even when its price is 0, while the epic one has no
        // entry at all, so both kinds of unpriced card are possible.
        config.AbsentCardPrice.insert_or_assign(RarityType::Common, c.commonCardPrice);
        const BuyAbsentResourcesPriceProvider prices(config, RaritiesOf(held));

        BuyAbsentResourcesPriceProvider::AbsentResources absent;
        for (const Missing& m : c.missing) {
            absent.emplace_back(m.resource, BigInteger(m.amount));
        }
        const BuyAbsentResourcesPriceProvider::AbsentResources list = prices.GetPriceList(absent);
        // Stops here on a mismatch, because the loop below uses the same index for both lists.
        ASSERT_EQ(list.size(), c.missing.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].first, c.missing[i].resource) << i;
            EXPECT_EQ(list[i].second, BigInteger(c.missing[i].price)) << i;
        }
        EXPECT_EQ(prices.GetPrice(absent), BigInteger(c.total));
    }
}

TEST(BuyAbsentResourcesPriceProviderTest, HugeAmountsArePricedExactly) {
    Resources held;
    meta::GetAbsentResourceConfig config;
    config.AbsentElixirPrice = 0.05f;
    const BuyAbsentResourcesPriceProvider prices(config, RaritiesOf(held));
    // 0.05f is 0.0500000007...: 500 ten-thousandths, so the price is the amount over 20, rounded up.
    const BigInteger amount = BigInteger::Parse("100000000000000000000000000001");
    EXPECT_EQ(prices.GetPrice({{&held.elixir, amount}}), BigInteger::Parse("5000000000000000000000000001"));
}

TEST(BuyAbsentResourcesPriceProviderTest, OnlyAPositiveUnitPriceCounts) {
    Resources held;
    meta::GetAbsentResourceConfig config;
    // A negative price counts as none: 100 elixir cost 0 here, not -50.
    config.AbsentElixirPrice = -0.5f;
    config.AbsentCardPrice.insert_or_assign(RarityType::Common, 0.25f);
    const BuyAbsentResourcesPriceProvider prices(config, RaritiesOf(held));
    EXPECT_EQ(prices.TryGetOneItemPrice(held.elixir), std::nullopt);
    EXPECT_EQ(prices.GetPrice({{&held.elixir, BigInteger(100)}}), BigInteger(0));
    EXPECT_EQ(prices.TryGetOneItemPrice(held.commonCard), std::optional(0.25f));
    EXPECT_EQ(prices.TryGetOneItemPrice(held.crystals), std::optional(0.2f));
    EXPECT_EQ(prices.TryGetOneItemPrice(held.scrolls), std::nullopt);
}

}  // namespace
}  // namespace tobrins::shop
