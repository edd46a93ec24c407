/*
 * Checks how ChestFormulaExtensions turns the formula texts of a chest config into card counts,
 * drop chances and elixir, jetton and scroll amounts. A fake engine reads each text as a number
 * and hands back a function that answers it, so the tests state their inputs as plain literals. It
 * also records the texts it compiled and the arguments its chance functions received, so a test
 * can see what was asked as well as what came back. The fixture gives each test a fresh engine,
 * and log captures opened inside the tests watch for errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "balance/ChestFormulaExtensions.h"
#include "balance/IChestFormulaInfo.h"
#include "config/ChestConfig.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::balance {
namespace {

using common::RarityType;
using config::ChestCardsRewardInfo;
using config::ChestConfig;
using config::GuaranteedCardsRewardInfo;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::numeric::BigInteger;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Formula texts are the values they stand for; a chance formula answers its value whatever its
// arguments, which it records. Every text compiled is noted.
class FakeChestFormulas final : public IChestFormulaInfo {
public:
    CountFunction ParseTotalCardsFormula(const std::string& formula) override { return Count(formula); }
    CountFunction ParseGuaranteedCardsFormula(const std::string& formula) override { return Count(formula); }
    AmountFunction ParseMinElixirFormula(const std::string& formula) override { return Amount(formula); }
    AmountFunction ParseMaxElixirFormula(const std::string& formula) override { return Amount(formula); }
    AmountFunction ParseMinJettonFormula(const std::string& formula) override { return Amount(formula); }
    AmountFunction ParseMaxJettonFormula(const std::string& formula) override { return Amount(formula); }
    AmountFunction ParseScrollCountFormula(const std::string& formula) override { return Amount(formula); }
    ChanceFunction ParseScrollsDropChanceFormula(const std::string& formula) override {
        return Chance(formula);
    }
    ChanceFunction ParseJettonsDropChanceFormula(const std::string& formula) override {
        return Chance(formula);
    }

    std::vector<std::string> compiled;
    // Filled when a chance function is called, not when its text is parsed, so its size counts
    // evaluations.
    std::vector<std::pair<float, float>> chanceArguments;

private:
    CountFunction Count(const std::string& formula) {
        compiled.push_back(formula);
        // Read as a long long first; the texts used here, down to -2147483648, fit std::int32_t,
        // so the cast keeps their value.
        const auto value = static_cast<std::int32_t>(std::stoll(formula));
        return [value] { return value; };
    }
    AmountFunction Amount(const std::string& formula) {
        compiled.push_back(formula);
        // BigInteger holds amounts beyond 64 bits, such as the thirty-digit elixir maximum used
        // below.
        const BigInteger value = BigInteger::Parse(formula);
        return [value] { return value; };
    }
    ChanceFunction Chance(const std::string& formula) {
        compiled.push_back(formula);
        const float value = std::stof(formula);
        // Captures this to record the arguments, so the engine must outlive the chance functions
        // it hands out.
        return [this, value](float giveCount, float historyLength) {
            chanceArguments.emplace_back(giveCount, historyLength);
            return value;
        };
    }
};

class ChestCalculationTest : public ::testing::Test {
protected:
    FakeChestFormulas engine_;
};

TEST_F(ChestCalculationTest, TheMagicLevelBonusIsTheCeilingOfTheScaledCountAndSaturates) {
    // The bonus is base times factor, rounded up: 3 x 0.25 = 0.75 gives 1, while 8 x 0.25 is
    // exactly 2 and stays 2. The limits matter because 2147483647 becomes 2147483648 as a float,
    // one past std::int32_t, and kMax plus kMax would overflow, so both the bonus and the total
    // must saturate. kMin + 5 is still in range and is not clamped, and a NaN factor gives no
    // bonus.
    const struct {
        const char* baseCards;
        float factor;
        std::int32_t bonus;
        std::int32_t total;
    } rows[] = {
        {"3", 0.25F, 1, 4},
        {"4", 0.25F, 1, 5},
        {"0", 0.25F, 0, 0},
        {"8", 0.25F, 2, 10},
        {"3", 0.0F, 0, 3},
        // Multiplied in single precision: 10 x 0.1f is exactly 1 there.
        {"10", 0.1F, 1, 11},
        {"1000", -0.5F, -500, 500},
        {"2147483647", 1.0F, kMax, kMax},
        {"5", kInfinity, kMax, kMax},
        {"5", -kInfinity, kMin, kMin + 5},
        {"-2147483648", 2.0F, kMin, kMin},
        {"5", std::numeric_limits<float>::quiet_NaN(), 0, 5},
    };
    for (const auto& row : rows) {
        ChestConfig chest;
        chest.TotalCardsFormula = row.baseCards;
        const ChestCardsRewardInfo cards = ChestFormulaExtensions::GetCardsCount(chest, engine_, row.factor);
        const std::string label = std::string(row.baseCards) + " x " + std::to_string(row.factor);
        EXPECT_EQ(cards.BaseCards, static_cast<std::int32_t>(std::stoll(row.baseCards))) << label;
        EXPECT_EQ(cards.BonusCards, row.bonus) << label;
        EXPECT_EQ(cards.TotalCards, row.total) << label;
        // NaN compares unequal even to itself, so EXPECT_EQ could not check the reported factor in
        // that row.
        if (!std::isnan(row.factor)) {
            EXPECT_EQ(cards.MagicLevelBonus, row.factor) << label;
        }
    }
}

TEST_F(ChestCalculationTest, GuaranteedCardsFollowTheConfigOrderWithTheSameBonus) {
    ChestConfig chest;
    // Rare goes in before Common and must come out first. With a factor of 0.5, 3 cards gain
    // ceil(1.5) = 2 and 1 card gains ceil(0.5) = 1.
    chest.GuaranteedCards.insert_or_assign(RarityType::Rare, "3");
    chest.GuaranteedCards.insert_or_assign(RarityType::Common, "1");
    const std::vector<GuaranteedCardsRewardInfo> cards =
        ChestFormulaExtensions::GetGuaranteedCardCounts(chest, engine_, 0.5F);
    EXPECT_EQ(cards, (std::vector<GuaranteedCardsRewardInfo>{{RarityType::Rare, 5, 3, 2, 0.5F},
                                                             {RarityType::Common, 2, 1, 1, 0.5F}}));
    EXPECT_EQ(
        cards[0].ToString(),
        "GuaranteedCardsRewardInfo { TotalCards = 5, BaseCards = 3, BonusCards = 2, MagicLevelBonus = 0.5, "
        "RarityType = Rare }");
    EXPECT_TRUE(ChestFormulaExtensions::GetGuaranteedCardCounts(ChestConfig{}, engine_, 0.5F).empty());
}

TEST_F(ChestCalculationTest, DropChancesArePercentsTurnedIntoProbabilities) {
    const struct {
        const char* percent;
        float chance;
        std::size_t errors;
    } rows[] = {{"42", 0.42F, 0}, {"150", 1.0F, 0}, {"-5", 0.0F, 0}, {"100", 1.0F, 0},
                {"0", 0.0F, 0},   {"inf", 1.0F, 0}, {"nan", 0.0F, 2}};
    for (const auto& row : rows) {
        ChestConfig chest;
        chest.JettonsDropChanceFormula = row.percent;
        chest.ScrollsDropChanceFormula = row.percent;
        // Opened anew for each row, so the error count covers this row alone: the 2 for nan is the
        // sum over the jetton and scroll calls, while inf and percents outside 0 to 100 are
        // clamped without an error.
        ScopedLogCapture log;
        EXPECT_FLOAT_EQ(ChestFormulaExtensions::GetJettonsDropChance(chest, engine_, 3, 7), row.chance)
            << row.percent;
        EXPECT_FLOAT_EQ(ChestFormulaExtensions::GetScrollsDropChance(chest, engine_, 3, 7), row.chance)
            << row.percent;
        EXPECT_EQ(log.Count(LogLevel::Error), row.errors) << row.percent;
    }
    // Seven rows with two calls each; a formula skipped or evaluated twice would change the 14.
    EXPECT_EQ(engine_.chanceArguments.size(), 14u);
    for (const auto& [giveCount, historyLength] : engine_.chanceArguments) {
        EXPECT_EQ(giveCount, 3.0F);
        EXPECT_EQ(historyLength, 7.0F);
    }
}

TEST_F(ChestCalculationTest, AmountsComeFromTheirFormulasAndJettonsAreOptional) {
    ChestConfig chest;
    chest.Id = "iron_chest";
    chest.MinElixirFormula = "20";
    chest.MaxElixirFormula = "123456789012345678901234567890";
    chest.ScrollsFormula = "2";
    EXPECT_EQ(ChestFormulaExtensions::GetElixirRandomMin(chest, engine_), 20);
    EXPECT_EQ(ChestFormulaExtensions::GetElixirRandomMax(chest, engine_).ToString(),
              "123456789012345678901234567890");
    EXPECT_EQ(ChestFormulaExtensions::GetScrollCount(chest, engine_), 2);
    // Drops the texts compiled by the elixir and scroll calls above, so the emptiness check below
    // speaks for jettons alone.
    engine_.compiled.clear();
    {
        ScopedLogCapture log;
        EXPECT_EQ(ChestFormulaExtensions::GetJettonRandomMin(chest, engine_), 0);
        EXPECT_EQ(ChestFormulaExtensions::GetJettonRandomMax(chest, engine_), 0);
        EXPECT_TRUE(engine_.compiled.empty()) << "a chest without jetton formulas compiles none";
        EXPECT_TRUE(log.Messages().empty());
    }
    // The same chest now answers from its new formulas, so the zeros above must not be remembered.
    chest.MinJettonFormula = "1";
    chest.MaxJettonFormula = "4";
    EXPECT_EQ(ChestFormulaExtensions::GetJettonRandomMin(chest, engine_), 1);
    EXPECT_EQ(ChestFormulaExtensions::GetJettonRandomMax(chest, engine_), 4);

    // A formula the chest needs but lacks counts as 0 and is logged.
    ScopedLogCapture log;
    // The base counts as 0 and ceil(0 x 0.5) adds nothing, but the factor is still reported as
    // 0.5.
    EXPECT_EQ(ChestFormulaExtensions::GetCardsCount(chest, engine_, 0.5F),
              (ChestCardsRewardInfo{0, 0, 0, 0.5F}));
    EXPECT_FLOAT_EQ(ChestFormulaExtensions::GetScrollsDropChance(chest, engine_, 0, 0), 0.0F);
    EXPECT_TRUE(log.Contains("Chests> chest iron_chest has no totalCardsFormula", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Chests> chest iron_chest has no scrollsDropChanceFormula", LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::balance
