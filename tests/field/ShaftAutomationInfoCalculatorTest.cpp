/*
 * Checks how a shaft's automation state is derived from its requirement, the player's cards,
 * copies and elixir, and the unlock of the mechanic. The fixture fills the config tables, builds
 * the user data and the card provider on them, and puts the calculator on top. A test then sets
 * card levels and resources, makes a shaft that stands on no field, and compares the whole result.
 * Two tests ask the same question twice, because a configuration error has to be logged once and
 * not at every redraw.
 */
#include "field/ShaftAutomationInfoCalculator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/CardInfoProvider.h"
#include "config/CardConfig.h"
#include "config/CardsConfig.h"
#include "config/ConfigEntryList.h"
#include "field/Shaft.h"
#include "platform/log/ScopedLogCapture.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::field {
namespace {

using platform::numeric::BigInteger;
using tobrins::common::CardType;
using tobrins::common::RarityType;
using tobrins::common::ShaftType;
using Requirement = ShaftAutomateRequirementConfig;
using Requirements = config::ConfigEntryList<Requirement>;
using State = AutomateButtonVisualState;

// The type ties a card to one shaft type and the rarity is what a requirement is matched against.
// Everything else keeps its default.
config::CardConfig Card(std::string id, CardType type, RarityType rarity) {
    config::CardConfig card;
    card.Id = std::move(id);
    card.Type = type;
    card.Rarity = rarity;
    return card;
}

// The first shaft has a common, a rare and an epic card (listed out of rarity order) and needs
// {Rare, 3} at the player's first level, {Legendary, 2} at the second, where it has no card of
// that rarity. The third shaft's card is in the config but not in the player's record.
class ShaftAutomationInfoCalculatorTest : public userdata::test_support::SaverFixture {
protected:
    // The order of the cards matters to the tests: of the fourth shaft's two rare cards,
    // fourth_rare_a counts as the first of its rarity and fourth_rare_b as the last.
    ShaftAutomationInfoCalculatorTest() {
        configs_.Cards = config::CardsConfig({
            Card("first_epic", CardType::FirstShaftManager, RarityType::Epic),
            Card("first_common", CardType::FirstShaftManager, RarityType::Common),
            Card("first_rare", CardType::FirstShaftManager, RarityType::Rare),
            Card("smithy_common", CardType::SmithyManager, RarityType::Common),
            Card("third_rare", CardType::ThirdShaftManager, RarityType::Rare),
            Card("fourth_rare_a", CardType::FourthShaftManager, RarityType::Rare),
            Card("fourth_rare_b", CardType::FourthShaftManager, RarityType::Rare),
        });
        // Reaching level 1 takes one copy; then 2, 4, 8 copies and 10, 20, 40 elixir per level.
        for (RarityType rarity : {RarityType::Common, RarityType::Rare, RarityType::Epic}) {
            // Legendary gets no cost table, as no card listed above has that rarity.
            configs_.CardsUpgradeCosts.insert_or_assign(
                rarity,
                std::vector<config::CardUpgradeCostConfig>{{0, 1}, {10, 2}, {20, 4}, {40, 8}, {80, 16}});
        }
        // Each list is indexed by the player's level counted from 0, so the first shaft reads
        // {Rare, 3} at level 0 and {Legendary, 2} at level 1. The second, fifth and sixth shafts
        // have no entry, which the test of missing requirements relies on.
        auto& requirements = configs_.ShaftAutomateRequirements;
        requirements.insert_or_assign(ShaftType::First,
                                      Requirements{{RarityType::Rare, 3}, {RarityType::Legendary, 2}});
        requirements.insert_or_assign(ShaftType::Third, Requirements{{RarityType::Rare, 1}});
        requirements.insert_or_assign(ShaftType::Fourth, Requirements{{RarityType::Rare, 1}});
        // An entry the smithy does not read: it is always judged against a common card at level 1.
        requirements.insert_or_assign(ShaftType::Smithy, Requirements{{RarityType::Epic, 9}});

        globalUserData_ = std::make_unique<state::GlobalUserDataContainer>(saver_, "1.0.0");
        userData_ =
            std::make_unique<state::UserDataContainer>(configs_, saver_, *globalUserData_, globalConfigs_);
        cardInfo_ = std::make_unique<balance::CardInfoProvider>(userData_->Resource(), *globalUserData_,
                                                                configs_.Cards, configs_.CardsUpgradeCosts,
                                                                configs_.CardsUpgradeRewards);
        calculator_ = std::make_unique<ShaftAutomationInfoCalculator>(configs_.ShaftAutomateRequirements,
                                                                      userData_->Persistent(), *userData_,
                                                                      *cardInfo_, *globalUserData_);
        // Unlocked by default, because a locked mechanic would turn the other states of an
        // ordinary manual shaft into Hidden.
        SetMechanicUnlocked(true);
    }
    // Tears down in the reverse order of construction, so nothing outlives what it was built from.
    ~ShaftAutomationInfoCalculatorTest() override {
        calculator_.reset();
        cardInfo_.reset();
        userData_.reset();
        globalUserData_.reset();
    }

    // Leaving out the copies sets them to 0, which also clears what an earlier row gave. Never
    // call it for third_rare in the test of the missing card: that test needs the player's record
    // to lack it.
    void HoldCard(const std::string& id, std::int32_t level, std::int32_t copies = 0) {
        auto& card = userData_->CardContainer().GetItemSafe(id);
        card.Level = level;
        card.SetValue(BigInteger(copies));
    }
    void SetElixir(std::int32_t elixir) { userData_->ElixirResource().ResetWithRedraw(BigInteger(elixir)); }
    // Picks the requirement only when the calculator is asked without a level; a level passed in
    // takes its place.
    void SetPlayerLevel(std::int32_t level) { userData_->Persistent().ReadWrite().Level = level; }
    void SetMechanicUnlocked(bool unlocked) {
        globalUserData_->MechanicsData().ReadWrite().IsAutomationMechanicUnlocked = unlocked;
    }

    // The shaft's own level is fixed at 1, since the level that selects a requirement is the
    // player's.
    static std::shared_ptr<field::Shaft> MakeShaft(ShaftType type, bool activated, bool automated) {
        auto shaft = std::make_shared<field::Shaft>();
        shaft->SetType(type);
        shaft->SetLevel(1);
        shaft->SetIsActivated(activated);
        shaft->SetIsAutomated(automated);
        return shaft;
    }

    // Compares all five fields, because the flags, the requirement and the card id can differ
    // while the state is the same. EXPECT lets one failing row report every wrong field.
    static void ExpectInfo(const ShaftAutomationInfo& info, State state, bool levelMet, bool rarityMet,
                           Requirement requirement, const std::string& cardId) {
        EXPECT_EQ(info.VisualState, state);
        EXPECT_EQ(info.IsLevelRequirementMet, levelMet);
        EXPECT_EQ(info.IsRarityRequirementMet, rarityMet);
        EXPECT_EQ(info.Requirement, requirement);
        EXPECT_EQ(info.RequiredCardId, cardId);
    }

    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    std::unique_ptr<state::GlobalUserDataContainer> globalUserData_;
    std::unique_ptr<state::UserDataContainer> userData_;
    std::unique_ptr<balance::CardInfoProvider> cardInfo_;
    std::unique_ptr<ShaftAutomationInfoCalculator> calculator_;
};

// The rows fix the order of the decisions. An automated shaft stays automated, even with the
// mechanic locked. A shaft other than the smithy that is not activated is hidden with nothing
// filled in. A locked mechanic hides an activated one but keeps the flags, the requirement and the
// card id that were worked out.
TEST_F(ShaftAutomationInfoCalculatorTest, JudgesTheShaftAgainstItsRequirementAtThePlayersLevel) {
    // The defaults describe an activated, manual first shaft at player level 0 whose rare card is
    // one level short of {Rare, 3}, so a row names only what differs. The expected fields have no
    // defaults. Designated initializers must follow the order of declaration, so keep new fields
    // in step with the rows.
    struct Case {
        const char* name;
        ShaftType type = ShaftType::First;
        bool activated = true;
        bool automated = false;
        bool mechanicUnlocked = true;
        std::int32_t playerLevel = 0;
        // Above every level the first shaft's list asks for, so a row that should fail would pass
        // if a rarity below the required one counted.
        std::int32_t commonLevel = 5;
        std::int32_t rareLevel = 2;
        // Below the required 3. Raising it to 3 lets the shaft pass, since a higher rarity than
        // the required one also counts.
        std::int32_t epicLevel = 1;
        std::int32_t smithyLevel = 1;
        std::int32_t rareCopies = 0;
        std::int32_t elixir = 0;

        State state;
        bool levelMet;
        bool rarityMet;
        Requirement requirement;
        const char* cardId;
    };
    // What the calculator returns when it settles the state without reading a requirement, and
    // also when none is found.
    const Requirement none{};
    const Requirement rare3{RarityType::Rare, 3};
    const Requirement smithy{RarityType::Common, 1};
    // For example, a rare card at level 2 with 4 copies and 20 elixir can pay the table entry {20,
    // 4} for level 3, so the state is CanBeAutomatedAfterCardUpgrade. With 19 elixir it drops to
    // CantBeAutomated. The smithy needs its common card at level 1: level 1 passes and level 0
    // does not.
    const Case cases[] = {
        {.name = "automated smithy",
         .type = ShaftType::Smithy,
         .automated = true,
         .state = State::IsAutomated,
         .levelMet = false,
         .rarityMet = false,
         .requirement = none,
         .cardId = ""},
        {.name = "automated other: the card is named, its level is not judged",
         .automated = true,
         .rareLevel = 3,
         .state = State::IsAutomated,
         .levelMet = false,
         .rarityMet = true,
         .requirement = rare3,
         .cardId = "first_rare"},
        {.name = "automated other stays automated while the mechanic is locked",
         .automated = true,
         .mechanicUnlocked = false,
         .state = State::IsAutomated,
         .levelMet = false,
         .rarityMet = true,
         .requirement = rare3,
         .cardId = "first_rare"},
        {.name = "not activated other, even with the card at the level",
         .activated = false,
         .rareLevel = 3,
         .state = State::Hidden,
         .levelMet = false,
         .rarityMet = false,
         .requirement = none,
         .cardId = ""},
        {.name = "smithy not activated, its common card at level 1",
         .type = ShaftType::Smithy,
         .activated = false,
         .state = State::CanBeAutomated,
         .levelMet = true,
         .rarityMet = true,
         .requirement = smithy,
         .cardId = "smithy_common"},
        {.name = "smithy whose card is not found yet",
         .type = ShaftType::Smithy,
         .smithyLevel = 0,
         .state = State::CantBeAutomated,
         .levelMet = false,
         .rarityMet = true,
         .requirement = smithy,
         .cardId = "smithy_common"},
        {.name = "activated, the rare card at the level",
         .rareLevel = 3,
         .state = State::CanBeAutomated,
         .levelMet = true,
         .rarityMet = true,
         .requirement = rare3,
         .cardId = "first_rare"},
        {.name = "passes at the epic card whose own level reaches it; the rare card is named",
         .epicLevel = 3,
         .state = State::CanBeAutomated,
         .levelMet = true,
         .rarityMet = true,
         .requirement = rare3,
         .cardId = "first_rare"},
        {.name = "short, and the copies and elixir held raise the rare card to level 3",
         .rareCopies = 4,
         .elixir = 20,
         .state = State::CanBeAutomatedAfterCardUpgrade,
         .levelMet = false,
         .rarityMet = true,
         .requirement = rare3,
         .cardId = "first_rare"},
        {.name = "short by one elixir: the common card's level 5 does not count",
         .rareCopies = 4,
         .elixir = 19,
         .state = State::CantBeAutomated,
         .levelMet = false,
         .rarityMet = true,
         .requirement = rare3,
         .cardId = "first_rare"},
        {.name = "no card of the required rarity: the level flag is the last (epic) card's",
         .playerLevel = 1,
         .epicLevel = 3,
         .state = State::CantBeAutomated,
         .levelMet = true,
         .rarityMet = false,
         .requirement = {RarityType::Legendary, 2},
         .cardId = ""},
        {.name = "mechanic locked hides a shaft that meets its requirement",
         .mechanicUnlocked = false,
         .rareLevel = 3,
         .state = State::Hidden,
         .levelMet = true,
         .rarityMet = true,
         .requirement = rare3,
         .cardId = "first_rare"},
        {.name = "mechanic locked leaves the smithy",
         .type = ShaftType::Smithy,
         .mechanicUnlocked = false,
         .state = State::CanBeAutomated,
         .levelMet = true,
         .rarityMet = true,
         .requirement = smithy,
         .cardId = "smithy_common"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The user data outlives a row, so every input is written each time, defaults included;
        // otherwise a row would inherit the levels of the one before.
        HoldCard("first_common", row.commonLevel);
        // Only the rare card is given copies, so a state that promises success after an upgrade
        // can come from no other card.
        HoldCard("first_rare", row.rareLevel, row.rareCopies);
        HoldCard("first_epic", row.epicLevel);
        HoldCard("smithy_common", row.smithyLevel);
        SetElixir(row.elixir);
        SetPlayerLevel(row.playerLevel);
        SetMechanicUnlocked(row.mechanicUnlocked);
        const auto shaft = MakeShaft(row.type, row.activated, row.automated);

        ExpectInfo(calculator_->CalculateShaftAutomationInfo(*shaft), row.state, row.levelMet, row.rarityMet,
                   row.requirement, row.cardId);
    }
}

// The player stays at level 0 throughout. Getting the legendary requirement for level 1 shows that
// the argument wins over the player's level.
TEST_F(ShaftAutomationInfoCalculatorTest, AGivenLevelPicksItsRequirementWhateverThePlayersLevel) {
    HoldCard("first_common", 5);
    HoldCard("first_rare", 3);
    HoldCard("first_epic", 1);
    SetPlayerLevel(0);
    const auto shaft = MakeShaft(ShaftType::First, true, false);

    // The level flag is false although the rare card's 3 is above the required 2: with no
    // legendary card it follows the last card in rarity order, the epic one at level 1.
    ExpectInfo(calculator_->CalculateShaftAutomationInfo(*shaft, 1), State::CantBeAutomated, false, false,
               {RarityType::Legendary, 2}, "");
    ExpectInfo(calculator_->CalculateShaftAutomationInfo(*shaft, 0), State::CanBeAutomated, true, true,
               {RarityType::Rare, 3}, "first_rare");
}

// The two rows for the first shaft, at levels 2 and -1, each expect an error of their own, so
// logging once applies to the type and level together and not to the type alone.
TEST_F(ShaftAutomationInfoCalculatorTest, AMissingRequirementLeavesTheShaftNotAutomatableAndIsLoggedOnce) {
    struct Case {
        const char* name;
        ShaftType type;
        std::int32_t level;
        bool automated;
        bool mechanicUnlocked;
        State state;
    };
    // The first shaft's list has entries 0 and 1, so 2 is the first index past its end. The
    // automated row expects an error too: its requirement is looked up although the state is
    // already settled.
    const Case cases[] = {
        {"a type without requirements", ShaftType::Second, 0, false, true, State::CantBeAutomated},
        {"a level past the end of the list", ShaftType::First, 2, false, true, State::CantBeAutomated},
        {"a negative level", ShaftType::First, -1, false, true, State::CantBeAutomated},
        {"hidden while the mechanic is locked", ShaftType::Fifth, 0, false, false, State::Hidden},
        {"an automated shaft stays automated", ShaftType::Sixth, 0, true, true, State::IsAutomated},
    };
    // Enough for the entry at level 0, so falling back to that entry for a level outside the list
    // would show up as CanBeAutomated.
    HoldCard("first_rare", 3);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SetMechanicUnlocked(row.mechanicUnlocked);
        const auto shaft = MakeShaft(row.type, true, row.automated);
        // The calculator and the log serve all rows, so earlier errors are dropped to make the
        // exact count below hold for this row alone.
        log_.Clear();

        // The second pass stands for a redraw: same answer, no further error.
        for (int redraw = 0; redraw < 2; ++redraw) {
            ExpectInfo(calculator_->CalculateShaftAutomationInfo(*shaft, row.level), row.state, false, false,
                       Requirement{}, "");
        }
        EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 1U);
        EXPECT_TRUE(log_.Contains("ShaftAutomate> ", platform::log::LogLevel::Error));
    }
}

TEST_F(ShaftAutomationInfoCalculatorTest, ACardMissingFromThePlayersRecordCountsAsLockedAndIsLoggedOnce) {
    const auto shaft = MakeShaft(ShaftType::Third, true, false);
    log_.Clear();

    for (int redraw = 0; redraw < 2; ++redraw) {
        // The third shaft needs {Rare, 1}. The card is in the config, so the rarity is met and the
        // id is named, but without a record of it the player does not reach level 1.
        ExpectInfo(calculator_->CalculateShaftAutomationInfo(*shaft, 0), State::CantBeAutomated, false, true,
                   {RarityType::Rare, 1}, "third_rare");
    }
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 1U);
    EXPECT_TRUE(log_.Contains("third_rare", platform::log::LogLevel::Error));
}

TEST_F(ShaftAutomationInfoCalculatorTest, TheRequiredCardIdIsTheFirstCardOfTheRarity) {
    struct Case {
        ShaftType type;
        RarityType rarity;
        bool found;
        const char* id;
    };
    const Case cases[] = {
        {ShaftType::First, RarityType::Rare, true, "first_rare"},
        {ShaftType::First, RarityType::Epic, true, "first_epic"},
        {ShaftType::Smithy, RarityType::Common, true, "smithy_common"},
        {ShaftType::Fourth, RarityType::Rare, true, "fourth_rare_a"},
        {ShaftType::First, RarityType::Legendary, false, ""},
        {ShaftType::Second, RarityType::Common, false, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.id);
        // A fresh string for each row, so an id found by the row before cannot pass for this row's
        // result.
        std::string id;
        EXPECT_EQ(calculator_->TryGetRequiredCardId(row.type, row.rarity, id), row.found);
        EXPECT_EQ(id, row.id);
    }

    // The requirement check names the last card of the rarity it went through instead.
    HoldCard("fourth_rare_a", 0);
    HoldCard("fourth_rare_b", 1);
    // The first rare card, at level 0, falls short of {Rare, 1}, so the check goes on to the
    // second, which meets it at level 1 and is the one named.
    const auto shaft = MakeShaft(ShaftType::Fourth, true, false);
    EXPECT_EQ(calculator_->CalculateShaftAutomationInfo(*shaft).RequiredCardId, "fourth_rare_b");
}

}  // namespace
}  // namespace tobrins::field
