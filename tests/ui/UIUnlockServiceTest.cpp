/*
 * Runs the unlock service on a game state made of plain fields and checks which buttons it calls
 * unlocked or visible and what it publishes. A test changes a field, then either asks the service
 * directly or fires one of the subjects and reads the check stream. Level, tutorial and piggy bank
 * state are read anew for each question, while the rule table is chosen at construction and again
 * on a balance-version change. Tests that fire a subject call Initialize first; direct questions
 * need no such call.
 */
#include "ui/common/UIUnlockService.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"

namespace tobrins::ui::common {
namespace {

using config::UIButtons;
using config::UIUnlockConfig;
using config::UIUnlockConfigs;
using platform::reactive::Unit;

// State is the button's visibility once unlocked and stateBeforeUnlock its visibility while
// locked; neither affects the unlocking itself. An empty sequence leaves the decision to the level
// alone, and step then has no effect.
UIUnlockConfig Rule(std::int32_t level, std::string sequence, std::int32_t step, bool state,
                    bool stateBeforeUnlock) {
    UIUnlockConfig rule;
    rule.Level = level;
    rule.Sequence = std::move(sequence);
    rule.Step = step;
    rule.State = state;
    rule.StateBeforeUnlock = stateBeforeUnlock;
    return rule;
}

// The player, the tutorial and the mode as each test sets them.
class UIUnlockServiceTest : public ::testing::Test {
protected:
    // The callbacks capture the fixture and read its fields when called, so a test can change the
    // state after the service is built. The service must not outlive the fixture, which holds here
    // because each test keeps it as a local.
    UIUnlockService::Sources Sources() {
        UIUnlockService::Sources sources;
        // A null pointer means that there is no rule table at all, a different case from a table
        // that leaves a button out.
        sources.rules = [this] { return hasRules_ ? &rules_ : nullptr; };
        sources.isMainMode = [this] { return isMainMode_; };
        sources.mainLevel = [this] { return level_; };
        sources.isTutorialActive = [this] { return isTutorialActive_; };
        sources.tutorialProgress = [this] { return progress_; };
        sources.isPiggyBankUnlocked = [this] { return piggyBank_; };
        sources.levelLoaded = levelLoaded_;
        sources.tutorialEnded = tutorialEnded_;
        sources.tutorialStepActivated = stepActivated_;
        sources.balanceVersionChanged = balanceChanged_;
        return sources;
    }

    // The order of the entries matters, because the checks are expected to publish in it. At the
    // default level 5, Shop and Cards are exactly at their level, Wheel and MagicLevel are still
    // ahead, and Mail is already passed.
    UIUnlockConfigs rules_{
        {UIButtons::Shop, Rule(5, "shop", 3, true, false)},
        {UIButtons::Cards, Rule(5, "", 0, true, false)},
        {UIButtons::Wheel, Rule(7, "", 0, true, true)},
        {UIButtons::MagicLevel, Rule(9, "", 0, true, false)},
        {UIButtons::Mail, Rule(2, "", 0, false, true)},
    };
    bool hasRules_ = true;
    bool isMainMode_ = true;
    std::int32_t level_ = 5;
    bool isTutorialActive_ = true;
    // The saved step by sequence name, for example {"shop", 2}. Empty means that no sequence has a
    // saved step.
    UIUnlockService::ReachedSteps progress_;
    bool piggyBank_ = false;
    platform::reactive::Subject<Unit> levelLoaded_;
    platform::reactive::Subject<Unit> tutorialEnded_;
    platform::reactive::Subject<Unit> stepActivated_;
    platform::reactive::Subject<Unit> balanceChanged_;
    platform::log::ScopedLogCapture log_;
};

// At its own level a rule with a tutorial sequence waits for the saved step while the tutorial
// runs; above its level it is unlocked, below locked, whatever the tutorial.
TEST_F(UIUnlockServiceTest, ARuleComparesTheLevelAndTheSavedTutorialStep) {
    struct Case {
        const char* name;
        std::int32_t level;
        bool isTutorialActive;
        UIUnlockService::ReachedSteps progress;
        bool shopUnlocked;
    };
    // Shop asks for level 5 and step 3. Step 2 therefore fails at level 5 and step 3 passes. The
    // last row has step 9 and no tutorial, which would both pass at level 5, so only the level, 4
    // against 5, can lock it.
    const Case cases[] = {
        {"no saved step", 5, true, {}, false},
        {"step 2 of 3", 5, true, {{"shop", 2}}, false},
        {"step 3 reached", 5, true, {{"shop", 3}}, true},
        {"no tutorial left", 5, false, {}, true},
        {"a level above", 6, true, {}, true},
        {"a level below", 4, false, {{"shop", 9}}, false},
    };
    // One service answers all the rows and no subject fires between them, so an answer kept from
    // an earlier row would fail the next.
    UIUnlockService service(Sources());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level_ = c.level;
        isTutorialActive_ = c.isTutorialActive;
        progress_ = c.progress;
        EXPECT_EQ(service.IsButtonUnlocked(UIButtons::Shop), c.shopUnlocked);
        EXPECT_EQ(service.IsBuyAbsentResourcesUnlocked(), c.shopUnlocked);
    }
    // The last row left level 4 and no tutorial. Cards needs level 5, and the tutorial runs again
    // to show that it does not hold back a rule without a sequence.
    level_ = 5;
    isTutorialActive_ = true;
    EXPECT_TRUE(service.IsButtonUnlocked(UIButtons::Cards)) << "no sequence: unlocked at its level";
}

TEST_F(UIUnlockServiceTest, VisibilityFollowsTheRulesStates) {
    UIUnlockService service(Sources());
    EXPECT_FALSE(service.IsButtonVisible(UIButtons::Shop)) << "locked and hidden until unlocked";
    EXPECT_TRUE(service.IsButtonVisible(UIButtons::Wheel)) << "shown while locked";
    // Mail needs only level 2, so at level 5 it is unlocked and takes State, which is false. Its
    // flag for the locked time is true and no longer counts.
    EXPECT_FALSE(service.IsButtonVisible(UIButtons::Mail)) << "never shown";
    EXPECT_TRUE(service.IsButtonVisible(UIButtons::DailyTasks)) << "no rule: shown";
    EXPECT_FALSE(service.IsButtonUnlocked(UIButtons::DailyTasks)) << "no rule: locked";
    // The rule asks for level 9 and the player is at 5, so this answer does not come from the
    // rule.
    EXPECT_TRUE(service.IsButtonUnlocked(UIButtons::MagicLevel)) << "always unlocked";
    EXPECT_EQ(service.GetButtonUnlockLevel(UIButtons::Wheel), 7);
    // The level reported for a button without a rule is 1, yet the button is locked at level 5.
    // The level alone must not be used to tell whether a button is unlocked.
    EXPECT_EQ(service.GetButtonUnlockLevel(UIButtons::DailyTasks), 1);
    // This button has no rule either, but its visibility follows the piggy bank source instead of
    // the shown-by-default case. The same service sees the flag change without a trigger.
    EXPECT_FALSE(service.IsButtonVisible(UIButtons::Piggybank));
    piggyBank_ = true;
    EXPECT_TRUE(service.IsButtonVisible(UIButtons::Piggybank));
}

// A check publishes each rule in rule order, MagicLevel's own decision included; level loads,
// tutorial changes and step activations each check.
TEST_F(UIUnlockServiceTest, EveryTriggerChecksEveryRuleInOrder) {
    UIUnlockService service(Sources());
    service.Initialize();
    std::vector<std::pair<UIButtons, bool>> checked;
    auto watch =
        service.CheckStream().Subscribe([&checked](const auto& result) { checked.push_back(result); });
    progress_ = {{"shop", 3}};
    for (auto* trigger : {&levelLoaded_, &tutorialEnded_, &stepActivated_}) {
        checked.clear();
        trigger->OnNext();
        // The published flag means unlocked, not visible: Mail is true because 5 is past 2, though
        // its rule hides it. Wheel is false at 5 against 7, and MagicLevel at 5 against 9,
        // although IsButtonUnlocked answers true for MagicLevel.
        EXPECT_EQ(checked, (std::vector<std::pair<UIButtons, bool>>{{UIButtons::Shop, true},
                                                                    {UIButtons::Cards, true},
                                                                    {UIButtons::Wheel, false},
                                                                    {UIButtons::MagicLevel, false},
                                                                    {UIButtons::Mail, true}}));
    }
    EXPECT_TRUE(service.Shop().Value());
    EXPECT_TRUE(service.Cards().Value());
    EXPECT_FALSE(service.Wheel().Value());
    // The subjects belong to the fixture and outlive the service, so Dispose has to cut the
    // service off from them.
    service.Dispose();
    checked.clear();
    levelLoaded_.OnNext();
    EXPECT_TRUE(checked.empty());
    watch.Dispose();
}

// A balance-version change brings new rules: they are in force and announced at once.
TEST_F(UIUnlockServiceTest, ABalanceVersionChangeChoosesTheRulesAgainAndChecksAtOnce) {
    UIUnlockService service(Sources());
    service.Initialize();
    levelLoaded_.OnNext();
    EXPECT_FALSE(service.Wheel().Value());
    std::vector<std::pair<UIButtons, bool>> checked;
    auto watch =
        service.CheckStream().Subscribe([&checked](const auto& result) { checked.push_back(result); });

    // The table is replaced in place, behind the same pointer the rules source returns. The
    // service must therefore hold the rules it chose and not read through that pointer at each
    // question.
    rules_ = {{UIButtons::Wheel, Rule(1, "", 0, true, false)}};
    EXPECT_FALSE(service.IsButtonUnlocked(UIButtons::Wheel)) << "the old rules hold until the change";
    balanceChanged_.OnNext();
    EXPECT_TRUE(service.IsButtonUnlocked(UIButtons::Wheel));
    EXPECT_TRUE(service.Wheel().Value());
    // Only buttons named in the new table are published, so the four dropped ones get no entry.
    // The earlier check, with Wheel false at 5 against 7, came before the subscription and is not
    // in the list.
    EXPECT_EQ(checked, (std::vector<std::pair<UIButtons, bool>>{{UIButtons::Wheel, true}}));
    EXPECT_FALSE(service.IsButtonUnlocked(UIButtons::Shop)) << "a button the new rules do not name is locked";
    watch.Dispose();
    service.Dispose();
}

TEST_F(UIUnlockServiceTest, WithoutRulesTheMainGameLogsAndAnEventTakesItsDefaults) {
    // Must be set before the service is built: the error below is expected from construction
    // alone, without Initialize.
    hasRules_ = false;
    UIUnlockService main(Sources());
    EXPECT_TRUE(log_.Contains("UIUnlockConfigs for main mode is empty!", platform::log::LogLevel::Error));
    EXPECT_FALSE(main.IsButtonUnlocked(UIButtons::Shop));
    EXPECT_TRUE(main.IsButtonVisible(UIButtons::Shop));

    isMainMode_ = false;
    level_ = 1;
    // The mode and level are changed first because the defaults are chosen while this service is
    // built. They act as real rules: Wheel is hidden here, whereas a button without any rule would
    // be shown.
    UIUnlockService event(Sources());
    EXPECT_FALSE(event.IsButtonUnlocked(UIButtons::Wheel));
    EXPECT_FALSE(event.IsButtonVisible(UIButtons::Wheel));
    EXPECT_TRUE(event.IsButtonUnlocked(UIButtons::MiniGameRight));
    EXPECT_TRUE(event.IsButtonVisible(UIButtons::MiniGameRight));
    EXPECT_FALSE(event.IsButtonVisible(UIButtons::AdsBoost));
    EXPECT_FALSE(event.IsButtonVisible(UIButtons::MiniGameLeft));
    EXPECT_EQ(event.CurrentRules().size(), 7u);
}

TEST_F(UIUnlockServiceTest, AManualUnlockAnnouncesEveryRuledButtonAndStopsTheChecks) {
    // Level 1 is below every rule in the table, the lowest being Mail at 2, so a true value for
    // Shop can come only from the manual unlock.
    level_ = 1;
    UIUnlockService service(Sources());
    service.Initialize();
    std::vector<std::pair<UIButtons, bool>> checked;
    auto watch =
        service.CheckStream().Subscribe([&checked](const auto& result) { checked.push_back(result); });
    service.ManualUnlock();
    EXPECT_EQ(checked.size(), rules_.size());
    EXPECT_TRUE(service.Shop().Value());
    checked.clear();
    // A check at level 1 would find every rule locked again, so after a manual unlock the trigger
    // must publish nothing.
    levelLoaded_.OnNext();
    EXPECT_TRUE(checked.empty());
    watch.Dispose();
}

}  // namespace
}  // namespace tobrins::ui::common
