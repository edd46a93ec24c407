/*
 * Checks the text that shows a list of resources as sprite tags followed by short amounts. The
 * sprite name comes from a function the caller passes in, so the list code needs no knowledge of
 * the resource type beyond its amount.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ListExtensions.h"

namespace tobrins::common {
namespace {

using platform::numeric::BigInteger;

struct FakeResource {
    std::string sprite;
    BigInteger amount;
    const BigInteger& Value() const { return amount; }
};

std::string SpriteOf(const FakeResource* resource) {
    return resource->sprite;
}

TEST(RewardsViewTest, OneTagPerResourceAndSpacingOnlyBetween) {
    const FakeResource coins{"resource_coin", 1500000};
    const FakeResource gems{"resource_ruby", 25};
    const FakeResource elixir{"resource_elixir", 123456};

    EXPECT_EQ(ListExtensions::ToRewardsView(std::vector<const FakeResource*>{&coins}, SpriteOf),
              "<sprite name=resource_coin>1.5M");
    // The null entry is skipped along with its spacing: three tags remain with two gaps between
    // them, and none at the ends.
    EXPECT_EQ(ListExtensions::ToRewardsView(std::vector<const FakeResource*>{&coins, nullptr, &gems, &elixir},
                                            SpriteOf),
              "<sprite name=resource_coin>1.5M<space=0.5em><sprite name=resource_ruby>25<space=0.5em>"
              "<sprite name=resource_elixir>123.45K");
    EXPECT_EQ(ListExtensions::ToRewardsView(std::vector<const FakeResource*>{}, SpriteOf), "");

    // Smart pointers and a lambda work as well as raw pointers and a plain function.
    std::vector<std::shared_ptr<FakeResource>> shared{std::make_shared<FakeResource>(gems)};
    EXPECT_EQ(ListExtensions::ToRewardsView(shared, [](const auto& r) { return r->sprite; }),
              "<sprite name=resource_ruby>25");
}

}  // namespace
}  // namespace tobrins::common
