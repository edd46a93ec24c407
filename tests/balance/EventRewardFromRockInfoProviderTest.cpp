/*
 * Checks the rewards that rocks give during an event, where crowns and keys come from the event's
 * own config and the rest from the ordinary rock setup. The fixture builds the event config chain
 * and the provider on demand, and the tests draw through the filler that Event() returns. Random
 * draws pass a crown chance and a list of weights; concrete draws ask for the content of a given
 * kind of rock. Crown formulas are evaluated with the rock's zone index, which is 2 throughout.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RockRewardsTestSupport.h"
#include "balance/EventRewardFromRockFormulaInfo.h"
#include "balance/EventRewardFromRockInfoProvider.h"
#include "config/EventRewardFromRockFillConfig.h"
#include "field/CrownInRock.h"
#include "field/GemInRock.h"
#include "field/Key.h"
#include "field/KeyInRock.h"
#include "field/ResourceSource.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/ConfigGroupProvider.h"
#include "state/EventConfigContainer.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"

namespace tobrins::balance {
namespace {

using config::RandomLevelRewardType;
using platform::numeric::BigInteger;
using test_support::KindOf;
using test_support::ValueOf;

class EventRewardFromRockInfoProviderTest : public test_support::RockRewardsFixture {
protected:
    EventRewardFromRockInfoProviderTest() {
        auto config = std::make_shared<config::EventRewardFromRockFillConfig>();
        config->KeyInRock = 4;
        // In zone 2 this formula gives 12 and the one for random drops gives 102, so a crown's
        // value tells which of the two was used.
        config->CrownInRockFormula = "bi(10 + entity.ZoneIndex)";
        config->RandomDropCrownFormula = "bi(100 + entity.ZoneIndex)";
        // A chance of 1 turns every random draw into a crown; tests that want the weights to
        // decide set it to 0.
        config->RandomCrownDropChance = 1;
        // Kept as a second owner of the same object, so a test can change the config after it has
        // been handed over.
        eventRock_ = config;
        EventConfigs().SetRewardFromRockFill(config);
        zones_.index = 2;
    }
    ~EventRewardFromRockInfoProviderTest() override {
        // The filler and the provider are held by the base fixture and would outlive this class's
        // members. The provider uses eventFormulas_ and the event configs, so both are released
        // here, the filler first because it draws from the provider.
        filler_.reset();
        provider_.reset();
    }

    state::EventConfigContainer& EventConfigs() {
        // Built on the first call, which the constructor makes, and then shared. Each object takes
        // references to the earlier ones, and the members are declared in the same order so that
        // they are destroyed in reverse.
        if (eventConfigs_ == nullptr) {
            addressables_ = std::make_unique<state::AddressablesService>(
                std::make_shared<state::GlobalAddressablesPack>(), versions_);
            appConfigs_ = std::make_unique<state::GlobalAppConfigsContainer>(*addressables_);
            groups_ = std::make_unique<state::ConfigGroupProvider>(GlobalUserData(), *appConfigs_);
            eventConfigs_ = std::make_unique<state::EventConfigContainer>(*addressables_, *groups_,
                                                                          GlobalUserData(), GlobalUserData());
        }
        return *eventConfigs_;
    }

    // The event's rewards as the field takes them.
    field::RewardFromRockFiller& Event() {
        // The provider is created once per test, so later calls meet the same one together with
        // whatever its formulas have already compiled. A test that replaces the event config
        // object does so before its first call.
        if (provider_ == nullptr) {
            eventFormulas_ = std::make_unique<EventRewardFromRockFormulaInfo>(Engine(), RockFormulas());
            provider_ = std::make_unique<EventRewardFromRockInfoProvider>(
                RockConfigs(), EventConfigs().RewardFromRockFill(), *eventFormulas_, RockRecords(), ads_,
                shafts_, zones_, rareItems_, HistoryFormulas(), Engine());
        }
        return Filler();
    }

    state::AddressablesConfigsService versions_;
    std::unique_ptr<state::AddressablesService> addressables_;
    std::unique_ptr<state::GlobalAppConfigsContainer> appConfigs_;
    std::unique_ptr<state::ConfigGroupProvider> groups_;
    std::unique_ptr<state::EventConfigContainer> eventConfigs_;
    std::unique_ptr<EventRewardFromRockFormulaInfo> eventFormulas_;
    std::shared_ptr<config::EventRewardFromRockFillConfig> eventRock_;
};

TEST_F(EventRewardFromRockInfoProviderTest, DroppedCrownsAreValuedForTheRocksZoneAndStayOutOfTheHistory) {
    // The coin weighs 1.0 only while givenCount is 0, so the first draw, made with the crown
    // chance off, gives a coin and puts one entry in the history.
    SetWeights({{RandomLevelRewardType::Coin, "givenCount == 0 ? 1.0 : 0.0"}});
    eventRock_->RandomCrownDropChance = 0;
    EXPECT_EQ(KindOf(Event().GetRandomEntity(rock_, 0)), RandomLevelRewardType::Coin);
    ASSERT_EQ(History().size(), 1U);

    eventRock_->RandomCrownDropChance = 1;
    for (int draw = 0; draw < 3; ++draw) {
        const auto crown = std::dynamic_pointer_cast<field::Crown>(Event().GetRandomEntity(rock_, 0));
        ASSERT_NE(crown, nullptr);
        EXPECT_EQ(crown->Value(), BigInteger(102));
        EXPECT_EQ(crown->Source(), field::ResourceSource::Rock);
    }
    // Three crowns later the history still holds only the coin, so dropped crowns do not affect
    // formulas that look at past rewards.
    EXPECT_EQ(History(), std::vector<RandomLevelRewardType>{RandomLevelRewardType::Coin});
}

TEST_F(EventRewardFromRockInfoProviderTest, TheEventsCrownChanceReplacesACrownTheWeightsList) {
    SetWeights({{RandomLevelRewardType::Crown, "5"}, {RandomLevelRewardType::Gem, "0"}});
    eventRock_->RandomCrownDropChance = 0;
    // The listed crown weighs 5 but is ignored in favour of the event's chance, here 0. The gem
    // weighs 0, so nothing is left to draw and the result is null.
    EXPECT_EQ(Event().GetRandomEntity(rock_, 0), nullptr);
    EXPECT_TRUE(log_.Contains("the event's crown chance is used instead"));
}

TEST_F(EventRewardFromRockInfoProviderTest, TheOlderPathAddsTheCrownDropToo) {
    SetBalance("2.12.0");
    // The random part exists but is left at its defaults, so the crown below comes from the
    // event's chance of 1.
    configs_.RewardFromRockFill.Rewards[1].Random.emplace();
    const auto crown = std::dynamic_pointer_cast<field::Crown>(Event().GetRandomEntity(rock_, 0));
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->Value(), BigInteger(102));
    EXPECT_TRUE(History().empty());
}

TEST_F(EventRewardFromRockInfoProviderTest, KeysAndCrownsInRockComeFromTheEventConfig) {
    const auto key = Event().GetConcreteEntity(field::KeyInRock{});
    ASSERT_NE(std::dynamic_pointer_cast<field::Key>(key), nullptr);
    EXPECT_EQ(key->Value(), BigInteger(4));

    const auto crown =
        std::dynamic_pointer_cast<field::Crown>(Event().GetConcreteEntity(field::CrownInRock{}));
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->Value(), BigInteger(12));
    // A crown contained in the rock carries a different source from one dropped at random, which
    // is marked Rock.
    EXPECT_EQ(crown->Source(), field::ResourceSource::ResourceInRock);
    EXPECT_TRUE(log_.Contains("PRUVO2-3976 CalculateConcreteCrownReward result: 12 entity.ZoneIndex: 2 "));

    // The event config here is given no gem amount; the 3 comes from the ordinary rock setup.
    EXPECT_EQ(Event().GetConcreteEntity(field::GemInRock{})->Value(), BigInteger(3));
}

// The crown texts of new event configs are compiled again, not answered from the old ones.
TEST_F(EventRewardFromRockInfoProviderTest, NewCrownTextsAreCompiledAgainAfterTheConfigsChange) {
    // With the gem at weight 0 and the crown chance at 1, the random draw can only be a crown.
    SetWeights({{RandomLevelRewardType::Gem, "0"}});
    // Both formulas are evaluated once before the change. Without this there would be no compiled
    // text that could wrongly answer for the new one.
    EXPECT_EQ(Event().GetConcreteEntity(field::CrownInRock{})->Value(), BigInteger(12));
    EXPECT_EQ(ValueOf(Event().GetRandomEntity(rock_, 0)), BigInteger(102));

    eventRock_->CrownInRockFormula = "bi(20 + entity.ZoneIndex)";
    eventRock_->RandomDropCrownFormula = "bi(200 + entity.ZoneIndex)";

    EXPECT_EQ(Event().GetConcreteEntity(field::CrownInRock{})->Value(), BigInteger(22));
    EXPECT_EQ(ValueOf(Event().GetRandomEntity(rock_, 0)), BigInteger(202));
}

TEST_F(EventRewardFromRockInfoProviderTest, WithoutItsRockConfigTheEventDropsNoCrowns) {
    EventConfigs().SetRewardFromRockFill(nullptr);
    SetWeights({{RandomLevelRewardType::Gem, "1"}});
    // The fixture's crown chance of 1 went away with the config, so the weights alone decide and
    // the gem is drawn.
    EXPECT_EQ(KindOf(Event().GetRandomEntity(rock_, 0)), RandomLevelRewardType::Gem);
    // The key amount has no other source, so asking for a key without the event config throws
    // instead of giving a default.
    EXPECT_THROW(Event().GetConcreteEntity(field::KeyInRock{}), std::runtime_error);
}

}  // namespace
}  // namespace tobrins::balance
