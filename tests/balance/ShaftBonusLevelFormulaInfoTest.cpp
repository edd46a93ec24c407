/*
 * Checks which elixir formula ShaftBonusLevelFormulaInfo picks for a shaft type, what that formula
 * yields, and how the choice for the next player level is made. The choice is an index stored per
 * level in the user's resource data: GetFormula and ElixirRewardFormulaResult read the entry of
 * the current level, and ChooseFormulaIndexOnNextLevel writes the entry of the level after it.
 * That index comes from the share of shafts whose automation card lacks elixir, which the fakes
 * for cards and automation decide. Shafts, level and stored indices have to be in place before the
 * reader is asked.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "balance/CardInfoProvider.h"
#include "balance/FormulaException.h"
#include "balance/ShaftBonusLevelFormulaInfo.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/ShaftAutomationNeeds.h"

namespace tobrins::balance {
namespace {

using common::ShaftType;
using platform::numeric::BigInteger;

// The card a shaft type needs for its automation, by type.
class FakeAutomationInfo final : public field::ShaftAutomationInfoCalculator {
public:
    // The card id carries the numeric value of the shaft type, so a test can tell from the id
    // which shaft was asked about: ShaftType::First gives "manager_0".
    field::ShaftAutomationInfo CalculateShaftAutomationInfo(const field::Shaft& shaft) const override {
        field::ShaftAutomationInfo info;
        info.RequiredCardId = "manager_" + std::to_string(static_cast<int>(shaft.Type()));
        info.Requirement.Level = 3;
        return info;
    }
};

// An id counts as affordable when it is listed, whatever the target level. Queries are recorded in
// call order, so a test can check both who was asked about and in which sequence.
class FakeCards final : public CardInfoProvider {
public:
    float CalculateParameter(common::CardType) const override { return 0; }
    bool HasEnoughElixirsToUpgrade(const std::string& id, std::int32_t targetLevel) const override {
        asked.emplace_back(id, targetLevel);
        return affordable.count(id) > 0;
    }
    std::set<std::string> affordable;
    mutable std::vector<std::pair<std::string, std::int32_t>> asked;
};

class ShaftBonusLevelFormulaInfoTest : public test_support::EngineFixture {
protected:
    ShaftBonusLevelFormulaInfoTest() {
        configs_.ShaftBonusLevels.ElixirRewardFormula = "bi(10)";
        auto& formulas = configs_.ShaftBonusLevelMagicDustFormulas;
        // Index 0 is the first text, index 1 the second, and index 2 an empty text that makes the
        // reader fall back to ElixirRewardFormula. ShaftType::Second gets no list at all, which
        // leads to the same fallback.
        formulas.ShaftBonusLevelFormulas.insert_or_assign(
            ShaftType::First,
            std::vector<std::string>{"bi(5 + shaftLevel / 5)", "bi(10 + shaftLevel / 4)", ""});
        formulas.ComparisonFormula = "value > 0.4f ? 1 : 0";
    }

    // Built on first use and then kept for the test. Config contents edited later still reach it,
    // as the tests that replace formulas between calls rely on.
    ShaftBonusLevelFormulaInfo& Reader() {
        if (reader_ == nullptr) {
            reader_ = std::make_unique<ShaftBonusLevelFormulaInfo>(
                Engine(), configs_.ShaftBonusLevelMagicDustFormulas, configs_.ShaftBonusLevels,
                UserData().Persistent(), UserData().Resource(), cards_, needs_);
        }
        return *reader_;
    }

    // Each shaft of a test needs its own column, since both the cell and the id derive from it. A
    // failed ASSERT_TRUE leaves this helper but not the calling test, which goes on without the
    // shaft.
    void AddShaft(ShaftType type, std::int32_t column, bool automated = false) {
        auto shaft = std::make_shared<field::Shaft>();
        shaft->SetType(type);
        shaft->SetIsAutomated(automated);
        shaft->SetGridPosition({column, 1});
        shaft->SetCells({{column, 1}});
        shaft->SetId(column + 1);
        ASSERT_TRUE(field_.AddToField(shaft));
    }

    void Store(std::int32_t level, std::int32_t index) {
        UserData().Resource().ReadWrite().IssuedElixirBonusLevelFormulasIndex.insert_or_assign(level, index);
    }

    // Looks up with find, because operator[] would insert an entry and make a missing choice look
    // like index 0.
    std::optional<std::int32_t> Stored(std::int32_t level) {
        const auto& issued = UserData().Resource().ReadOnly().IssuedElixirBonusLevelFormulasIndex;
        const auto found = issued.find(level);
        return found != issued.end() ? std::optional<std::int32_t>(found->second) : std::nullopt;
    }

    field::Field field_;
    FakeCards cards_;
    FakeAutomationInfo automation_;
    field::ShaftAutomationNeeds needs_{field_, automation_};
    std::unique_ptr<ShaftBonusLevelFormulaInfo> reader_;
};

TEST_F(ShaftBonusLevelFormulaInfoTest, TheChosenFormulaOrTheFallbackByLevelAndStoredChoice) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::optional<std::int32_t> stored;
        ShaftType type;
        bool found;
        const char* text;
    };
    // With nothing stored, level 0 uses the first text of the list, while a later level goes to
    // the fallback. An index outside the list, on either side, also means the fallback and not the
    // nearest text.
    const Case cases[] = {
        {"first level, nothing chosen", 0, std::nullopt, ShaftType::First, true, "bi(5 + shaftLevel / 5)"},
        {"later level, nothing chosen", 2, std::nullopt, ShaftType::First, false, "bi(10)"},
        {"later level, second chosen", 2, 1, ShaftType::First, true, "bi(10 + shaftLevel / 4)"},
        {"choice beyond the list", 2, 5, ShaftType::First, false, "bi(10)"},
        {"negative choice", 2, -1, ShaftType::First, false, "bi(10)"},
        {"empty text chosen", 1, 2, ShaftType::First, false, "bi(10)"},
        {"type without a list", 0, std::nullopt, ShaftType::Second, false, "bi(10)"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture, so a choice left by the previous row would otherwise count
        // for this one.
        UserData().Resource().ReadWrite().IssuedElixirBonusLevelFormulasIndex.clear();
        SetLevel(row.level);
        // Tests whether an index is present, not its value, so -1 is stored as well.
        if (row.stored) {
            Store(row.level, *row.stored);
        }
        // A choice stored for another level does not count.
        Store(row.level + 1, 0);
        const auto [found, text] = Reader().GetFormula(row.type);
        EXPECT_EQ(found, row.found);
        EXPECT_EQ(text, row.text);
    }
}

TEST_F(ShaftBonusLevelFormulaInfoTest, TheElixirRunsWithTheShaftLevelOnlyWhenTheChosenTextNamesIt) {
    SetLevel(3);
    Store(3, 1);
    // Index 1 is "bi(10 + shaftLevel / 4)", so shaft level 8 gives 10 + 2 = 12. ShaftType::Second
    // has no list and gets the fallback's 10.
    EXPECT_EQ(Reader().ElixirRewardFormulaResult(ShaftType::First, 8), BigInteger(12));
    EXPECT_EQ(Reader().ElixirRewardFormulaResult(ShaftType::Second, 8), BigInteger(10));

    auto& list = configs_.ShaftBonusLevelMagicDustFormulas.ShaftBonusLevelFormulas;
    // The index is stored per level and not per type, so index 1 applies to this list too. Its
    // text reads the player level, 3, and gives 6; the shaft level 8 plays no part.
    list.insert_or_assign(ShaftType::Third,
                          std::vector<std::string>{"bi(1)", "bi(user.Persistent.Level * 2)"});
    EXPECT_EQ(Reader().ElixirRewardFormulaResult(ShaftType::Third, 8), BigInteger(6));

    // The fallback never gets the shaft level.
    configs_.ShaftBonusLevels.ElixirRewardFormula = "bi(shaftLevel)";
    EXPECT_THROW(Reader().ElixirRewardFormulaResult(ShaftType::Second, 8), FormulaException);
}

TEST_F(ShaftBonusLevelFormulaInfoTest, TheNextLevelsChoiceWeighsTheShaftsShortOfElixir) {
    SetLevel(4);
    AddShaft(ShaftType::Smithy, 0);
    AddShaft(ShaftType::First, 1);
    AddShaft(ShaftType::Second, 2);
    AddShaft(ShaftType::Third, 3);
    AddShaft(ShaftType::Fourth, 4, true);
    cards_.affordable = {"manager_1"};
    // Cleared after the setup, so that the dirty flag checked below can come only from storing the
    // choice.
    UserData().Resource().ReadWrite().SetIsDirty(false);

    Reader().ChooseFormulaIndexOnNextLevel();

    // Four shafts besides the smithy; of the three not automated, the first and third lack elixir.
    EXPECT_EQ(cards_.asked, (std::vector<std::pair<std::string, std::int32_t>>{
                                {"manager_0", 3}, {"manager_1", 3}, {"manager_2", 3}}));
    // Two of four shafts give 0.5, which is above 0.4, so the comparison formula answers index 1.
    // The log counts from one and names it formula number 2.
    EXPECT_EQ(Stored(5), 1);
    EXPECT_EQ(Stored(4), std::nullopt);
    EXPECT_TRUE(UserData().Resource().ReadOnly().IsDirty());
    EXPECT_TRUE(log_.Contains("PRUVO2-3260> Shaft Bonus Level Magic Dust Formula сhoosed for next level"));
    EXPECT_TRUE(log_.Contains("X: 4. Y: 2. Y/X: 0.5"));
    EXPECT_TRUE(log_.Contains("Formula number: 2"));
}

TEST_F(ShaftBonusLevelFormulaInfoTest, WithoutShaftsBesidesTheSmithyTheShareIsZero) {
    AddShaft(ShaftType::Smithy, 0);
    // An answer of 7 proves the value was exactly 0: a NaN from dividing zero by zero would fail
    // the comparison and give 3. The 7 lies beyond the three listed texts and is stored as it is.
    configs_.ShaftBonusLevelMagicDustFormulas.ComparisonFormula = "value == 0.0f ? 7 : 3";
    Reader().ChooseFormulaIndexOnNextLevel();
    EXPECT_EQ(Stored(1), 7);
    EXPECT_TRUE(cards_.asked.empty());
}

}  // namespace
}  // namespace tobrins::balance
