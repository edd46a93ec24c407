/*
 * Checks when the first fill of a portal makes the activation service draw box indexes and save
 * them in the level record. A draw needs an armed level without a full set of saved boxes; a draw
 * that fails saves the default order instead. The fixture connects a real field and level record
 * to a draw with a fixed outcome, and the tests arm the record, fill the portal and read the saved
 * indexes back.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/FormulaEngineBase.h"
#include "balance/SurpriseWeightFormulaInfo.h"
#include "field/Field.h"
#include "field/LevelData.h"
#include "field/Portal.h"
#include "field/SurpriseRewardsActivationService.h"
#include "meta/SurpriseTestSupport.h"
#include "meta/surprise/SurpriseService.h"
#include "userdata/SaverTestSupport.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::field {
namespace {

using Indexes = std::optional<std::vector<std::int32_t>>;

// The portal of a level on a real field, its record and a draw whose boxes come out 4, 3, 2, 1,
// unlike the fallback 1, 2, 3, 4.
class SurpriseRewardsActivationTest : public userdata::test_support::SaverFixture {
protected:
    SurpriseRewardsActivationTest() {
        meta::surprise::test_support::AddGemRewards(config, 3, {1, 2, 3, 4});
        for (std::int32_t opening = 1; opening <= 4; ++opening) {
            meta::surprise::test_support::SetFormulas(config, opening, {4, 3, 2, 1}, "1");
        }
        meta::surprise::SurpriseService::Services services;
        services.Config = &config;
        services.LevelIndex = [] { return 2; };
        services.History = &history;
        services.ParseWeightFormula = [this](const std::string& text) {
            return formulas.ParseWeightFormula(text);
        };
        // A constant random value makes the draw repeatable, so a test can name the exact order it
        // expects.
        services.Random = [] { return 0.0; };
        surprise = std::make_unique<meta::surprise::SurpriseService>(services);
        activation = std::make_unique<SurpriseRewardsActivationService>(field, level, *surprise);
        activation->Initialize();
        field.AddToField(portal);
    }
    ~SurpriseRewardsActivationTest() override { activation->Dispose(); }

    // Writes the level record directly, replacing both what the service reads and what it saved.
    // Passing nullopt clears an earlier draw, so a later fill that draws becomes visible.
    void Arm(bool armed, Indexes saved) {
        LevelState& state = *level.ReadWrite().LevelState;
        state.WasSurpriseActivedOnLevelStart = armed;
        state.SurpriseRewardsIndexes = std::move(saved);
    }
    Indexes Saved() const { return level.ReadOnly().SurpriseRewardsIndexes(); }

    meta::SurpriseConfig config;
    meta::surprise::test_support::FakeSurpriseHistory history;
    balance::FormulaEngineBase engine;
    balance::SurpriseWeightFormulaInfo formulas{engine};
    std::unique_ptr<meta::surprise::SurpriseService> surprise;
    Field field;
    userdata::UserDataProxy<LevelData> level{saver_};
    std::shared_ptr<Portal> portal = std::make_shared<Portal>();
    std::unique_ptr<SurpriseRewardsActivationService> activation;
};

TEST_F(SurpriseRewardsActivationTest, TheFirstFillOfAnArmedPortalDrawsOnce) {
    const std::vector<std::int32_t> drawn{4, 3, 2, 1};
    // The last two rows set the rule for saved boxes: four are kept as they stand, while three do
    // not count as a draw and are replaced by a whole new one.
    const struct {
        const char* name;
        bool armed;
        Indexes saved;
        Indexes after;
    } cases[] = {
        {"not a surprise level", false, std::nullopt, std::nullopt},
        {"no draw yet", true, std::nullopt, drawn},
        {"four boxes saved", true, std::vector<std::int32_t>{2, 1, 4, 3},
         std::vector<std::int32_t>{2, 1, 4, 3}},
        {"three boxes saved", true, std::vector<std::int32_t>{2, 1, 4}, drawn},
    };
    for (const auto& row : cases) {
        // A portal that has filled is no longer listened to, so each row needs a fresh one on the
        // field.
        field.RemoveFromField(portal, 0);
        portal = std::make_shared<Portal>();
        field.AddToField(portal);
        Arm(row.armed, row.saved);
        // An empty portal does not draw and keeps listening.
        portal->SetFillRatio(0.0f);
        EXPECT_EQ(Saved(), row.saved) << row.name;
        portal->SetFillRatio(0.2f);
        EXPECT_EQ(Saved(), row.after) << row.name;
        // Once the portal filled, it is left alone for this load.
        Arm(row.armed, std::nullopt);
        // Nothing is saved now and three of the rows are still armed, so a service that kept
        // listening would draw here.
        portal->SetFillRatio(0.4f);
        EXPECT_EQ(Saved(), std::nullopt) << row.name;
    }
}

TEST_F(SurpriseRewardsActivationTest, AFailedDrawGivesTheDefaultBoxes) {
    const struct {
        const char* name;
        const char* formula;
        std::int32_t openings;
        const char* report;
    } cases[] = {
        {"a formula that does not compile", "1 +", 4, "Surprise select reward error"},
        {"five boxes", "1", 5, nullptr},
    };
    for (const auto& row : cases) {
        // Both rows change the fixture's one config. The five-box row adds a fifth opening to it,
        // so it comes last.
        for (std::int32_t opening = 1; opening <= row.openings; ++opening) {
            meta::surprise::test_support::SetFormulas(config, opening, {4, 3, 2, 1}, row.formula);
        }
        field.RemoveFromField(portal, 0);
        portal = std::make_shared<Portal>();
        field.AddToField(portal);
        Arm(true, std::nullopt);
        portal->SetFillRatio(0.5f);
        EXPECT_EQ(Saved(), (std::vector<std::int32_t>{1, 2, 3, 4})) << row.name;
        if (row.report != nullptr) {
            EXPECT_TRUE(reporter_.HasGroup(row.report)) << row.name;
        }
    }
}

TEST_F(SurpriseRewardsActivationTest, APortalTakenOffTheFieldNoLongerDraws) {
    // Armed and with nothing saved, this level would draw on the fill if the portal were still on
    // the field.
    Arm(true, std::nullopt);
    field.RemoveFromField(portal, 0);
    portal->SetFillRatio(0.5f);
    EXPECT_EQ(Saved(), std::nullopt);
}

}  // namespace
}  // namespace tobrins::field
