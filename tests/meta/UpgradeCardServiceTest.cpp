#include "meta/cards/UpgradeCardService.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reactive/CompositeDisposable.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/CrystalResource.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::meta::cards {
namespace {

using platform::numeric::BigInteger;

// The costs of every card at any level: four copies and 100 elixir; the crystals an upgrade earns
// grow with the level the card leaves, so the test sees which level was read.
class UpgradeCardServiceTest : public userdata::test_support::SaverFixture {
protected:
    UpgradeCardServiceTest() {
        subscriptions_.Add(service_.UpgradedCardsStream().Subscribe(
            [this](const std::string& id) { announced_.push_back(id); }));
    }

    userdata::CardResource& Card(const std::string& id) { return Resources().Cards.GetItemSafe(id); }
    userdata::ResourceData& Resources() { return mode_.Resource().ReadWrite(); }
    // A card at the level with the copies, and the player's elixir.
    void Hold(const std::string& id, std::int32_t level, std::int32_t copies, std::int32_t elixir) {
        userdata::CardResource& card = Card(id);
        card.Level = level;
        card.SetValue(BigInteger(copies));
        Resources().Elixirs.SetValue(BigInteger(elixir));
    }
    BigInteger Crystals() { return global_.CrystalResource().Value(); }

    // Level 5 is the top: like the balance's card info, it prices nothing there and says so.
    UpgradeCardService::UpgradeCost CostOf(const std::string& id) {
        const auto& cards = mode_.Resource().ReadOnly().Cards;
        if (!cards.ContainsKey(id)) {
            return {};
        }
        const auto copies = static_cast<std::int32_t>(cards[id].Value().ToInt64());
        if (cards[id].Level.Get() >= kTopLevel) {
            return {copies, 0, 0, true};
        }
        return {copies, 4, 100};
    }
    static constexpr std::int32_t kTopLevel = 5;

    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    state::UserDataContainer mode_{configs_, saver_, global_, globalConfigs_};
    UpgradeCardService service_{
        mode_.Resource(),
        UpgradeCardService::CardInfo{[this](const std::string& id) { return CostOf(id); },
                                     [this](const std::string& id) {
                                         return BigInteger(10 *
                                                           mode_.Resource().ReadOnly().Cards[id].Level.Get());
                                     }},
        global_};
    std::vector<std::string> announced_;
    platform::reactive::CompositeDisposable subscriptions_;
};

TEST_F(UpgradeCardServiceTest, AnUpgradePaidExactlyLeavesNothingAndEarnsTheCrystalsOfTheLevelLeft) {
    Hold("pick", 3, 4, 100);

    EXPECT_TRUE(service_.TryUpgradeCard("pick"));

    EXPECT_EQ(Card("pick").Level.Get(), 4);
    EXPECT_EQ(Card("pick").Value(), BigInteger(0));
    EXPECT_EQ(Resources().Elixirs.Value(), BigInteger(0));
    EXPECT_EQ(Crystals(), BigInteger(30));
    EXPECT_EQ(announced_, std::vector<std::string>{"pick"});
}

TEST_F(UpgradeCardServiceTest, SpareCopiesAndElixirAreKept) {
    Hold("pick", 1, 9, 250);

    EXPECT_TRUE(service_.TryUpgradeCard("pick"));

    EXPECT_EQ(Card("pick").Level.Get(), 2);
    EXPECT_EQ(Card("pick").Value(), BigInteger(5));
    EXPECT_EQ(Resources().Elixirs.Value(), BigInteger(150));
}

// Every refusal leaves the card, the elixir and the crystals as they were and announces nothing.
TEST_F(UpgradeCardServiceTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t copies;
        std::int32_t elixir;
    };
    const std::vector<Case> cases{
        {"not found yet", 0, 4, 100},
        {"locked", -1, 4, 100},
        {"one copy too few", 2, 3, 100},
        {"one elixir too few", 2, 4, 99},
        // The top level costs nothing to read, which must not buy a level for free.
        {"at the top level", kTopLevel, 4, 100},
        {"at the top level with nothing held", kTopLevel, 0, 0},
        {"past the top level", kTopLevel + 3, 4, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold("pick", c.level, c.copies, c.elixir);

        EXPECT_FALSE(service_.TryUpgradeCard("pick"));

        EXPECT_EQ(Card("pick").Level.Get(), c.level);
        EXPECT_EQ(Card("pick").Value(), BigInteger(c.copies));
        EXPECT_EQ(Resources().Elixirs.Value(), BigInteger(c.elixir));
        EXPECT_EQ(Crystals(), BigInteger(0));
        EXPECT_TRUE(announced_.empty());
    }
}

// The last level below the top is bought as any other; from there on every try is refused.
TEST_F(UpgradeCardServiceTest, ACardStopsAtItsTopLevel) {
    Hold("pick", kTopLevel - 1, 12, 300);

    EXPECT_TRUE(service_.TryUpgradeCard("pick"));
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(service_.TryUpgradeCard("pick"));
    }

    EXPECT_EQ(Card("pick").Level.Get(), kTopLevel);
    EXPECT_EQ(Card("pick").Value(), BigInteger(8));
    EXPECT_EQ(Resources().Elixirs.Value(), BigInteger(200));
    EXPECT_EQ(Crystals(), BigInteger(10 * (kTopLevel - 1)));
    EXPECT_EQ(announced_, std::vector<std::string>{"pick"});
}

// A cost that asks no copies was never read from a level's row: it is no price to pay.
TEST_F(UpgradeCardServiceTest, ACostOfNoCopiesIsRefused) {
    UpgradeCardService unpriced{
        mode_.Resource(),
        UpgradeCardService::CardInfo{[](const std::string&) { return UpgradeCardService::UpgradeCost{}; },
                                     [](const std::string&) { return BigInteger(7); }},
        global_};
    Hold("pick", 2, 4, 100);

    EXPECT_FALSE(unpriced.TryUpgradeCard("pick"));

    EXPECT_EQ(Card("pick").Level.Get(), 2);
    EXPECT_EQ(Card("pick").Value(), BigInteger(4));
    EXPECT_EQ(Crystals(), BigInteger(0));
}

TEST_F(UpgradeCardServiceTest, ACardTheRecordsLackIsAnError) {
    EXPECT_THROW(service_.TryUpgradeCard("unknown"), std::out_of_range);
    EXPECT_TRUE(announced_.empty());
}

}  // namespace
}  // namespace tobrins::meta::cards
