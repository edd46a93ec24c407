/*
 * Checks what stands between the player and the automation of a shaft: the card required, and the
 * copies and elixir still lacking. The fixture builds the real chain from configs through user
 * data, card info and calculator to the source under test, then puts shafts on the field and gives
 * the player a partly upgraded card. One test follows the numbers of a full answer, the other the
 * cases without an answer and their warnings.
 */
#include "field/ShaftAutomateInabilitySource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/CardInfoProvider.h"
#include "config/CardConfig.h"
#include "config/CardsConfig.h"
#include "config/ConfigEntryList.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "platform/log/ScopedLogCapture.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::field {
namespace {

using platform::log::LogLevel;
using platform::numeric::BigInteger;
using tobrins::common::CardType;
using tobrins::common::RarityType;
using tobrins::common::ShaftType;
using Inability = promotions::IShaftAutomateInabilitySource::Inability;

// The first shaft needs a rare card at level 3 at the player's first level and a legendary one,
// which no card is, at the second. The field holds the first shaft and a fifth one that the
// requirements do not list.
class ShaftAutomateInabilitySourceTest : public userdata::test_support::SaverFixture {
protected:
    ShaftAutomateInabilitySourceTest() {
        config::CardConfig card;
        card.Id = "first_rare";
        card.Type = CardType::FirstShaftManager;
        card.Rarity = RarityType::Rare;
        // The config tables are filled before any service is built from them, so it does not
        // matter when a constructor reads them.
        configs_.Cards = config::CardsConfig({card});
        // Reaching level 1 takes one copy; then 2, 4, 8 copies and 10, 20, 40 elixir per level.
        configs_.CardsUpgradeCosts.insert_or_assign(
            RarityType::Rare, std::vector<config::CardUpgradeCostConfig>{{0, 1}, {10, 2}, {20, 4}, {40, 8}});
        configs_.ShaftAutomateRequirements.insert_or_assign(
            ShaftType::First, config::ConfigEntryList<ShaftAutomateRequirementConfig>{
                                  {RarityType::Rare, 3}, {RarityType::Legendary, 2}});

        globalUserData_ = std::make_unique<state::GlobalUserDataContainer>(saver_, "1.0.0");
        userData_ =
            std::make_unique<state::UserDataContainer>(configs_, saver_, *globalUserData_, globalConfigs_);
        cardInfo_ = std::make_unique<balance::CardInfoProvider>(userData_->Resource(), *globalUserData_,
                                                                configs_.Cards, configs_.CardsUpgradeCosts,
                                                                configs_.CardsUpgradeRewards);
        calculator_ = std::make_unique<ShaftAutomationInfoCalculator>(configs_.ShaftAutomateRequirements,
                                                                      userData_->Persistent(), *userData_,
                                                                      *cardInfo_, *globalUserData_);
        source_ = std::make_unique<ShaftAutomateInabilitySource>(field_, configs_.ShaftAutomateRequirements,
                                                                 *calculator_, *cardInfo_);
        first_ = AddShaft(ShaftType::First, {3, 3});
        // This shaft stands on the field so that a query for its kind gets past the field lookup
        // and fails on the missing requirement list instead.
        AddShaft(ShaftType::Fifth, {5, 3});
        // The card at level 1 with 2 copies and 50 elixir: levels 2 and 3 take 6 copies and 30 elixir.
        auto& held = userData_->CardContainer().GetItemSafe("first_rare");
        held.Level = 1;
        held.SetValue(BigInteger(2));
        userData_->ElixirResource().ResetWithRedraw(BigInteger(50));
    }
    // Takes the chain down in the reverse order of its building, because each object was built
    // from earlier ones: source_ uses calculator_ and cardInfo_, and these rest on the user data.
    ~ShaftAutomateInabilitySourceTest() override {
        source_.reset();
        calculator_.reset();
        cardInfo_.reset();
        userData_.reset();
        globalUserData_.reset();
    }

    // Puts an activated shaft on a single cell, with ids counting up from 1 so that no two shafts
    // share one.
    std::shared_ptr<Shaft> AddShaft(ShaftType type, common::Int2 cell) {
        auto shaft = std::make_shared<Shaft>();
        shaft->SetType(type);
        shaft->SetIsActivated(true);
        shaft->SetGridPosition(cell);
        shaft->SetCells({cell});
        shaft->SetId(nextId_++);
        // EXPECT is needed here because the ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(field_.AddToField(shaft));
        return shaft;
    }

    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    std::unique_ptr<state::GlobalUserDataContainer> globalUserData_;
    std::unique_ptr<state::UserDataContainer> userData_;
    std::unique_ptr<balance::CardInfoProvider> cardInfo_;
    std::unique_ptr<ShaftAutomationInfoCalculator> calculator_;
    Field field_;
    std::unique_ptr<ShaftAutomateInabilitySource> source_;
    std::shared_ptr<Shaft> first_;
    std::int32_t nextId_ = 1;
};

TEST_F(ShaftAutomateInabilitySourceTest, NamesTheRequiredCardAndWhatThePlayerLacksOfIt) {
    const std::optional<Inability> inability = source_->FindInability(ShaftType::First, 0);
    ASSERT_TRUE(inability.has_value());
    EXPECT_EQ(inability->RequiredCardId, "first_rare");
    EXPECT_EQ(inability->RequiredCardRarity, RarityType::Rare);
    // Going from level 1 to 3 takes 2 + 4 = 6 copies, and the player holds 2 of them.
    EXPECT_EQ(inability->MissingCards, BigInteger(4));
    // More elixir than needed leaves a negative shortfall.
    EXPECT_EQ(inability->MissingMagicDust, BigInteger(-20));
}

TEST_F(ShaftAutomateInabilitySourceTest, AnswersNoneWhereNothingFitsAndLogsEachGapOnce) {
    struct Case {
        const char* name;
        ShaftType type;
        std::int32_t levelIndex;
        bool logged;
    };
    // The first row is a valid requirement that no card meets, so it is no gap in the data and
    // stays silent. The list for the first shaft has entries 0 and 1, which puts index 2 just past
    // its end.
    const std::vector<Case> cases{
        {"no card of the required rarity", ShaftType::First, 1, false},
        {"no shaft of the kind on the field", ShaftType::Second, 0, true},
        {"no requirement list for the kind", ShaftType::Fifth, 0, true},
        {"no entry for the level index", ShaftType::First, 2, true},
        {"a negative level index", ShaftType::First, -1, true},
    };
    for (const Case& row : cases) {
        // A fresh capture for each row keeps the counts apart. The source is shared by the rows,
        // so index 2 and index -1 of the same shaft must each get a warning of their own.
        platform::log::ScopedLogCapture log;
        EXPECT_FALSE(source_->FindInability(row.type, row.levelIndex).has_value()) << row.name;
        // The same question again must give the same answer without a second warning.
        EXPECT_FALSE(source_->FindInability(row.type, row.levelIndex).has_value()) << row.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), row.logged ? 1U : 0U) << row.name;
    }

    // The query below is the one that finds an inability in the test above. Once the shaft is
    // automated there is nothing to report, and that is a normal state, so no warning is due.
    first_->SetIsAutomated(true);
    platform::log::ScopedLogCapture log;
    EXPECT_FALSE(source_->FindInability(ShaftType::First, 0).has_value()) << "automated already";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0U);
}

}  // namespace
}  // namespace tobrins::field
