/*
 * Checks how ScrollsInfoProvider spreads a number of scrolls over rare item types by weighted
 * draws, with the weights coming from a scripted formula compiler and the random source fixed at 0
 * so that results repeat. A test sets the item states with HoldRare, asks for scrolls, and
 * compares the returned counts with the history in Resources(). The draws extend that history and
 * later weights depend on it, so the order of calls within a test matters. Item states have to be
 * set before the draw, and changed configs count once ReplaceConfigs has run.
 */
#include "balance/ScrollsInfoProvider.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/ItemsTestSupport.h"
#include "balance/RareItemsInfoProvider.h"
#include "config/RareItemsConfig.h"

namespace tobrins::balance {
namespace {

using common::RareItemType;
using platform::log::LogLevel;

// Every item's formula answers the weight the test gives its type; "fresh" types weigh 1 until
// given once within the history, then 0. Counts the compilations and records the arguments.
class ScriptedScrollFormulas final : public IRandomScrollsFormulaInfo {
public:
    struct Call {
        float givenCount;
        std::int32_t historyLength;
        std::int32_t foundRareItemCount;
        friend bool operator==(const Call&, const Call&) = default;
    };

    // The returned function captures this, so the object has to outlive any provider that keeps
    // the function. The text is copied into it, while weight is read when the function runs, so a
    // new weight also reaches functions compiled earlier.
    ScrollsFunction ParseRandomScrollsFormula(const std::string& formula) const override {
        ++compiled;
        return [this, formula](float givenCount, std::int32_t historyLength, std::int32_t found) {
            calls.push_back({givenCount, historyLength, found});
            if (formula == "fresh") {
                return givenCount == 0.0f ? 1 : 0;
            }
            return weight;
        };
    }

    // Mutable because the parse method is const, yet has to count.
    mutable int compiled = 0;
    mutable std::vector<Call> calls;
    std::int32_t weight = 1;
};

class ScrollsInfoProviderTest : public test_support::ItemsFixture {
protected:
    ScrollsInfoProvider::TypedScrolls Typed(std::map<RareItemType, std::int64_t> counts) {
        ScrollsInfoProvider::TypedScrolls typed;
        for (const auto& [type, count] : counts) {
            typed[type] = BigInteger(count);
        }
        return typed;
    }
    const std::vector<RareItemType>& History() { return Resources().ScrollsHistory.Values; }
    // The items' configs loaded anew, with every scroll formula and the history bound replaced.
    void ReloadItemConfigs(const std::string& formula, std::int32_t historyBound) {
        // Edits a copy, so the set in use keeps its formulas until ReplaceConfigs swaps in the new
        // one.
        auto set = std::make_shared<config::RareItemsConfig>(globalConfigs_.RareItemsConfig());
        for (auto& [type, config] : *set) {
            config.RandomScrollFormula = formula;
        }
        state::GlobalConfigSet configs;
        configs.RareItemsConfig = set;
        configs.ItemsAndMagicConfig->MaxScrollsHistoryLength = historyBound;
        globalConfigs_.ReplaceConfigs(std::move(configs));
    }

    // Stands ahead of scrolls_, which refers to it: members are built in this order and destroyed
    // in reverse.
    ScriptedScrollFormulas formulas_;
    RareItemsInfoProvider rareItems_{items_, globalConfigs_, global_, global_.GlobalResources()};
    ScrollsInfoProvider scrolls_{formulas_, globalConfigs_, rareItems_, global_.GlobalResources(),
                                 [] { return 0.0; }};
};

TEST_F(ScrollsInfoProviderTest, AllScrollsGoToTheOnlyFoundItemAndTheHistoryKeepsItsBound) {
    HoldRare(RareItemType::ObstacleReward, 1);
    HoldRare(RareItemType::CriticalHitChance, -1);
    EXPECT_EQ(scrolls_.GetTypedScrolls(BigInteger(5)), Typed({{RareItemType::ObstacleReward, 5}}));
    EXPECT_EQ(History(), std::vector<RareItemType>(3, RareItemType::ObstacleReward));
    // Each draw sees the history the ones before it left; the bound is 3.
    std::vector<ScriptedScrollFormulas::Call> expected;
    for (int draw = 0; draw < 5; ++draw) {
        // The five draws find 0, 1, 2, 3 and 3 entries. With a single type drawn, its given count
        // equals the history length, and the found count stays 1 because the item held at -1 is
        // locked.
        const int length = draw < 3 ? draw : 3;
        expected.push_back({static_cast<float>(length), length, 1});
    }
    EXPECT_EQ(formulas_.calls, expected);
    EXPECT_EQ(formulas_.compiled, 1);
    scrolls_.GetTypedScrolls(BigInteger(2));
    EXPECT_EQ(formulas_.compiled, 1) << "the formula is kept per item type";
}

// Configs loaded anew (a balance version, a whole-game reload) bring their own scroll formulas and
// history bound; the provider, built once per scene, follows them.
TEST_F(ScrollsInfoProviderTest, ReloadedConfigsBringTheirFormulasAndHistoryBound) {
    HoldRare(RareItemType::ObstacleReward, 1);
    scrolls_.GetTypedScrolls(BigInteger(5));
    ASSERT_EQ(formulas_.compiled, 1);
    ASSERT_EQ(History().size(), 3u);

    ReloadItemConfigs("weight, reworked", 7);
    // Three entries plus six scrolls would make nine, which the new bound cuts to seven; under the
    // old bound three would remain.
    scrolls_.GetTypedScrolls(BigInteger(6));

    EXPECT_EQ(formulas_.compiled, 2);
    EXPECT_EQ(History().size(), 7u);
    scrolls_.GetTypedScrolls(BigInteger(1));
    EXPECT_EQ(formulas_.compiled, 2) << "the same text is not compiled again";
}

TEST_F(ScrollsInfoProviderTest, DrawsWithoutWeightAreLeftOut) {
    ReloadItemConfigs("fresh", 10);
    ScrollsInfoProvider scrolls{formulas_, globalConfigs_, rareItems_, global_.GlobalResources(),
                                [] { return 0.0; }};
    HoldRare(RareItemType::ObstacleReward, 1);
    // Held at 0 the type still takes part in the draw, unlike one held at -1. The first scroll
    // goes to ObstacleReward, whose weight then drops to 0, so the second goes to
    // CriticalHitChance.
    HoldRare(RareItemType::CriticalHitChance, 0);

    // Once each type has been given, every weight is 0: the third scroll gets no type.
    EXPECT_EQ(scrolls.GetTypedScrolls(BigInteger(3)),
              Typed({{RareItemType::ObstacleReward, 1}, {RareItemType::CriticalHitChance, 1}}));
    EXPECT_EQ(History().size(), 2u);
    // The history already holds one ObstacleReward, so the single candidate weighs 0 and the
    // answer is Undefined rather than a pick by default.
    EXPECT_EQ(scrolls.GetNextRareItemType(
                  {&globalConfigs_.RareItemsConfig().GetSafe(RareItemType::ObstacleReward)}),
              RareItemType::Undefined);
    EXPECT_EQ(History().size(), 2u) << "a failed draw changes nothing";
}

TEST_F(ScrollsInfoProviderTest, LockedItemsTakeScrollsOnlyWhenForced) {
    HoldRare(RareItemType::ObstacleReward, -1);
    HoldRare(RareItemType::CriticalHitChance, -1);
    // With both types at -1 the plain call has no candidate, so it returns an empty map and leaves
    // the history empty.
    EXPECT_TRUE(scrolls_.GetTypedScrolls(BigInteger(2)).empty());
    EXPECT_TRUE(History().empty());
    // The random number 0 takes the first type in the container's order.
    EXPECT_EQ(scrolls_.GetTypedScrollsForce(BigInteger(2)), Typed({{RareItemType::ObstacleReward, 2}}));
}

TEST_F(ScrollsInfoProviderTest, WithEveryItemLockedTheClosestItemsToUnlockAreUnlockedForTheScrolls) {
    HoldRare(RareItemType::ObstacleReward, -1);
    HoldRare(RareItemType::CriticalHitChance, -1);
    // Both types start locked, but CriticalHitChance alone moves to NotFound and takes all four
    // scrolls; ObstacleReward has to stay Locked.
    EXPECT_EQ(scrolls_.GetTypedScrollsWithSoftUnlock(BigInteger(4)),
              Typed({{RareItemType::CriticalHitChance, 4}}));
    EXPECT_EQ(Resources().RareItems.GetItemSafe(RareItemType::CriticalHitChance).State(),
              userdata::LockingState::NotFound);
    EXPECT_EQ(Resources().RareItems.GetItemSafe(RareItemType::ObstacleReward).State(),
              userdata::LockingState::Locked);
}

TEST_F(ScrollsInfoProviderTest, CountsOutsideThirtyTwoBitsGiveNoScrolls) {
    HoldRare(RareItemType::ObstacleReward, 1);
    EXPECT_TRUE(scrolls_.GetTypedScrolls(BigInteger(-3)).empty());
    // The constant is 64 bits wide before the shift, since shifting a 32-bit int by 40 is
    // undefined. Cut to 32 bits this count would become 0, so the logged error is what tells a
    // refused count from an empty request.
    EXPECT_TRUE(scrolls_.GetTypedScrolls(BigInteger(std::int64_t{1} << 40)).empty());
    EXPECT_TRUE(log_.Contains("too many", LogLevel::Error));
    EXPECT_TRUE(History().empty());
}

}  // namespace
}  // namespace tobrins::balance
