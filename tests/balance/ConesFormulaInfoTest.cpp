/*
 * Checks the whole number of cones GetCones returns for formula texts placed in the config, and
 * the cases where it returns 0. The fixture's constructor fills one line and one premium entry,
 * SetFormula replaces that line's text, and Info builds the reader on first use. The reader gets
 * callbacks into the fixture's members, so a test can change those members between calls and the
 * next GetCones works from the new values.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "balance/ConesFormulaInfo.h"
#include "config/ConesConfig.h"
#include "userdata/ConesUserData.h"

namespace tobrins::balance {
namespace {

class ConesFormulaInfoTest : public test_support::EngineFixture {
protected:
    ConesFormulaInfoTest() {
        config::ConesLineOfAwards line;
        line.Id = "line_1";
        line.PremiumConfigId = "premium_1";
        config_.Lines.insert_or_assign("line_1", line);
        config::ConesPremiumConfig premium;
        premium.ConesModifier = 1.5f;
        premiums_.insert_or_assign("premium_1", premium);
        cones_.CurrentLine.Line = "line_1";
    }

    void SetFormula(const std::string& formula) {
        config_.Lines.find("line_1")->second.FormulaForConesIssue = formula;
    }

    ConesFormulaInfo& Info() {
        if (!info_) {
            info_ = std::make_unique<ConesFormulaInfo>(
                Engine(), [this]() -> const config::ConesConfig& { return config_; },
                [this]() -> const config::ConesPremiumConfigs& { return premiums_; },
                [this]() -> const userdata::ConesUserData& { return cones_; });
        }
        return *info_;
    }

    config::ConesConfig config_;
    config::ConesPremiumConfigs premiums_;
    userdata::ConesUserData cones_;
    // Declared after the data that its callbacks return references to, so it is destroyed before
    // them.
    std::unique_ptr<ConesFormulaInfo> info_;
};

// The formula's float is rounded up to whole cones; nothing at or below zero.
TEST_F(ConesFormulaInfoTest, TheFormulaIsRoundedUpToWholeCones) {
    const struct {
        const char* formula;
        std::int32_t cones;
    } cases[] = {
        {"2.0f", 2}, {"2.01f", 3}, {"0.4f", 1}, {"-3.2f", 0}, {"-0.5f", 0}, {"0.0f", 0}, {"3.0f", 3},
    };
    for (const auto& c : cases) {
        SetFormula(c.formula);
        EXPECT_EQ(Info().GetCones(1, 1, 60), c.cones) << c.formula;
    }
}

// The four inputs reach the formula by name; the premium multiplier is 0 while no line applies
// the premium track, even with a premium bought.
TEST_F(ConesFormulaInfoTest, TheInputsReachTheFormulaByName) {
    cones_.CurrentLine.Premium = "premium_1";
    SetFormula(
        "workerLevel * 1000 + entityLevel * 100 + conesTimerInterval + conesPremiumMultiplier * 10000");
    // 3 * 1000 + 7 * 100 + 45 + 0 * 10000 = 3745; the 1.5 of premium_1 would add another 15000.
    EXPECT_EQ(Info().GetCones(3, 7, 45), 3745);
}

TEST_F(ConesFormulaInfoTest, NothingDropsWithoutAnActiveLineItsConfigOrAWorkingFormula) {
    SetFormula("5");
    EXPECT_EQ(Info().GetCones(1, 1, 1), 5);

    cones_.CurrentLine.Line = "";
    EXPECT_EQ(Info().GetCones(1, 1, 1), 0);

    cones_.CurrentLine.Line = "gone";
    EXPECT_EQ(Info().GetCones(1, 1, 1), 0);

    // The existing line is put back first, so that the 0 below comes from the broken text and not
    // from the missing line.
    cones_.CurrentLine.Line = "line_1";
    SetFormula("workerLevel +");
    EXPECT_EQ(Info().GetCones(1, 1, 1), 0);
    EXPECT_TRUE(log_.Contains("Cones> The cones formula of line line_1 failed"));
}

}  // namespace
}  // namespace tobrins::balance
