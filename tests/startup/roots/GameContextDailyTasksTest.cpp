/*
 * Boots the game from prepared save files and follows the daily tasks from the locked state to the
 * opened popup. The tests write their records before the boot, because the services read them
 * while starting, and then compare the live record, the HUD and the saved file. Saving and showing
 * the button take some frames, so these are polled for and not checked at once. The last test also
 * quits the game to read the analytics it left behind.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsDumpFields.h"
#include "RootsTestSupport.h"
#include "meta/dailytasks/DailyTasksService.h"
#include "meta/dailytasks/DailyTasksTimeService.h"
#include "meta/dailytasks/DailyTasksUnlockService.h"
#include "platform/log/LogLevel.h"
#include "platform/log/LogMessage.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/DailyTasksModule.h"
#include "startup/roots/game/HudModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/dailytasks/DailyTasksPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/gamehud/HudButtonBase.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/gamehud/TobrinsSidebars.h"
#include "userdata/DailyTasksData.h"
#include "userdata/HammerResource.h"
#include "userdata/IHammerResourceProvider.h"

namespace tobrins::startup {
namespace {

using platform::numeric::BigInteger;
using userdata::DailyTaskState;
using userdata::DailyTaskType;

// Adds short readings of the daily tasks' record, the HUD's button and the log to the common
// fixture.
class GameContextDailyTasksTest : public test_support::RootsFixture {
protected:
    // Reached through the project's root and not the game scene; it is the live record, not the
    // saved file.
    const userdata::DailyTasksData::ReadOnly& Record() const {
        return root_->Records().GlobalUserDataContainer().DailyTasksData().ReadOnly();
    }
    // The sidebar gives no view for a button that is not built, so a null view stands for no
    // button. Needs a running game scene.
    bool HasDailyTasksButton() const {
        return Game()->Hud().SidebarsController().ViewOf(
                   ui::window::gamehud::TobrinsSidebars::Ids::DailyTasks) != nullptr;
    }
    // Goes through every message logged so far, so it belongs at the end of a test; the text of
    // each offending message is printed.
    void ExpectNoErrors() const {
        for (const platform::log::LogMessage& message : log_.Messages()) {
            EXPECT_LT(message.level, platform::log::LogLevel::Error) << message.text;
        }
    }
};

// The daily tasks start with the scene's services, the clock after the other features and before
// the level; below the pack's unlock level (the third) nothing is built and the HUD has no button.
TEST_F(GameContextDailyTasksTest, TheDailyTasksStartLockedBelowTheThirdLevel) {
    // The stored level counts from 0, so 1 is the second level, one short of the unlock.
    Write("Main/persistent.json", R"({"Level":1})");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const std::vector<std::string> order = {"InterstitialAdsService.Initialize", "DailyTasks.Initialize",
                                            "EventJettonsService.Initialize",
                                            "DailyTasksTimeService.Initialize", "LevelManager.Initialize"};
    // Compares each step with the one before it, so a failure names the exact pair that is out of
    // order.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(StepIndex(order[i - 1]), StepIndex(order[i])) << order[i - 1] << " before " << order[i];
    }
    game::DailyTasksModule& dailyTasks = Game()->DailyTasks();
    // The services exist even while the feature is locked; the lock shows in what they do, not in
    // whether they are there.
    ASSERT_NE(dailyTasks.FindDailyTasksUnlockService(), nullptr);
    ASSERT_NE(dailyTasks.FindDailyTasksTimeService(), nullptr);
    ASSERT_NE(dailyTasks.FindDailyTasksHammersService(), nullptr);
    ASSERT_NE(dailyTasks.FindDailyTasksService(), nullptr);
    EXPECT_TRUE(dailyTasks.FindDailyTasksUnlockService()->IsMechanicsLocked());
    // Frames pass first, so that a set built late, after loading, would be caught as well.
    RunFrames(10);
    EXPECT_TRUE(Record().Tasks().empty());
    // With nothing built the day stays at -1, which no real day can be mistaken for.
    EXPECT_EQ(Record().LastUpdateDay(), -1);
    EXPECT_FALSE(HasDailyTasksButton());
    ExpectNoErrors();
}

// A player on the third level: the day's set is built from the pack's config at the start, written
// to "dailyTasks.json", and the HUD shows the button.
TEST_F(GameContextDailyTasksTest, AtTheThirdLevelTheDaysSetIsBuiltAndSaved) {
    // Level 2 is the third level, counted from 0, the first at which the tasks are open.
    Write("Main/persistent.json", R"({"Level":2})");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    game::DailyTasksModule& dailyTasks = Game()->DailyTasks();
    EXPECT_FALSE(dailyTasks.FindDailyTasksUnlockService()->IsMechanicsLocked());
    const meta::dailytasks::DailyTasksTimeService& time = *dailyTasks.FindDailyTasksTimeService();
    // The record must carry the very day the time service reports, which shows that the set was
    // built for today.
    EXPECT_EQ(Record().LastUpdateDay(), time.CurrentDay());
    EXPECT_TRUE(time.IsDayValid());
    EXPECT_GE(Record().CurrentWeek(), 1);
    ASSERT_FALSE(Record().Tasks().empty());
    // The map's key and the type inside the task are stored separately and must agree; a
    // requirement of zero would make a task complete from the start.
    for (const auto& [type, task] : Record().Tasks()) {
        EXPECT_EQ(task.TaskType, type);
        EXPECT_GT(task.TaskRequirementValue, 0);
    }
    // The field as it stands in the file, built from the service's day: for day 20000 it reads
    // "lastUpdateDays":20000.
    const std::string stored = "\"lastUpdateDays\":" + std::to_string(time.CurrentDay());
    // The file is written some time after the record changes and may not exist yet, so a missing
    // file counts as not ready and the poll goes on.
    EXPECT_TRUE(RunUntil([this, &stored] {
        const auto text = Read("dailyTasks.json");
        return text.has_value() && text->find(stored) != std::string::npos;
    })) << Read("dailyTasks.json").value_or("(no file)");
    EXPECT_TRUE(RunUntil([this] { return HasDailyTasksButton(); }, 60));
    ExpectNoErrors();
}

// A record whose day lies ahead of the clock (the device's clock or zone turned back) keeps its day
// and its tasks, and a claim that stopped between its two rewards gets its hammers at the start.
TEST_F(GameContextDailyTasksTest, ARecordAheadOfTheClockKeepsItsDayAndAHalfClaimGetsItsHammers) {
    Write("Main/persistent.json", R"({"Level":2})");
    // The merging task is fully done and stands at state 3, between its coins and its 4 hammers;
    // the chest task is under way with 2 of 5. Day 1000000 is far ahead of any present clock.
    Write("dailyTasks.json",
          R"({"dayTasks":{"MergeWorkers":{"taskType":"MergeWorkers","taskRequirementValue":10,)"
          R"("taskCurrentValue":10,"previousValue":0,"taskState":3,"hammerRewardAmount":4,)"
          R"("reward":{"rewardType":"Coin","rewardAmount":"100"},"isFlipAnimationPlayed":true},)"
          R"("OpenChests":{"taskType":"OpenChests","taskRequirementValue":5,"taskCurrentValue":2,)"
          R"("previousValue":0,"taskState":1,"hammerRewardAmount":2,)"
          R"("reward":{"rewardType":"Gem","rewardAmount":"3"},"isFlipAnimationPlayed":false}},)"
          R"("hammerRewardDay":0,"weekRewardClaimed":false,"lastUpdateDays":1000000,)"
          R"("currentWeekIndex":1,"cheatStartTimeLocal":0,"introShown":true,"isMigrated":true})");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    // A day rebuilt from the clock would replace this number and the tasks with it, so the
    // unchanged day shows that the record was kept.
    EXPECT_EQ(Record().LastUpdateDay(), 1000000);
    ASSERT_EQ(Record().Tasks().size(), 2U);
    // The half-made claim is finished during the start, with no tap from the player.
    EXPECT_EQ(Record().Tasks().at(DailyTaskType::MergeWorkers).TaskState,
              DailyTaskState::AllRewardsCollected);
    // The task under way is left alone, both in its state and in its progress.
    EXPECT_EQ(Record().Tasks().at(DailyTaskType::OpenChests).TaskState, DailyTaskState::Started);
    EXPECT_EQ(Record().Tasks().at(DailyTaskType::OpenChests).TaskCurrentValue, 2);
    // Exactly the 4 hammers of the finished claim: the chest task's 2 are not given, and the claim
    // is not paid twice.
    EXPECT_EQ(root_->Records().IHammerResourceProvider().HammerResource().ReadOnly().Value(), BigInteger(4));
    // A day ahead of the clock still counts as valid; otherwise the kept tasks would be of no use
    // to the player.
    EXPECT_TRUE(Game()->DailyTasks().FindDailyTasksTimeService()->IsDayValid());
    // The finished claim must reach the file too, or the next start would find state 3 again. The
    // other task is stored with state 1, so a 4 can only come from this one.
    EXPECT_TRUE(RunUntil([this] {
        const auto text = Read("dailyTasks.json");
        return text.has_value() && text->find(R"("taskState":4)") != std::string::npos;
    })) << Read("dailyTasks.json").value_or("(no file)");
    ExpectNoErrors();
}

// The HUD's button opens the day's tasks: the popup is filled from the record and its opening is
// told to the analytics with the day's tasks.
TEST_F(GameContextDailyTasksTest, TheHudButtonOpensTheDaysTasksAndTheOpeningIsDumped) {
    // The consent is on record before the boot, as the end of this test reads an analytics event.
    Write("gdpr.json", R"({"IsGdprAccepted":true,"TCFv2FlowAccepted":false})");
    Write("Main/persistent.json", R"({"Level":2})");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_TRUE(RunUntil([this] { return HasDailyTasksButton(); }, 60));
    ui::popup::PopupController& popups = Game()->Popups().PopupController();
    // Popups that open by themselves at the start are closed first, so that the one found later
    // was opened by the button.
    popups.CloseAllPopups();
    // Closing takes frames and may block the interface meanwhile; the press waits until both are
    // over.
    ASSERT_TRUE(RunUntil(
        [&popups, this] {
            return !popups.IsAnyPopupOpen() && !root_->Interface().UIBlockerService().IsBlocked();
        },
        240));
    // The sidebar hands out a general view, so the cast also checks that this one is a HUD button.
    auto* button = dynamic_cast<ui::window::gamehud::HudButtonBase*>(
        Game()->Hud().SidebarsController().ViewOf(ui::window::gamehud::TobrinsSidebars::Ids::DailyTasks));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->Button(), nullptr);
    ASSERT_TRUE(button->Button()->Press());
    ui::popup::dailytasks::DailyTasksPopupProvider* popup = nullptr;
    // The popup opens some frames after the press; the lookup fills the pointer once it is there.
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(popup); }, 240));
    RunFrames(10);
    // Copied before quitting, while the time service still exists, to be compared with the event
    // afterwards.
    const meta::dailytasks::DailyTasksTime time =
        Game()->DailyTasks().FindDailyTasksTimeService()->DailyTasksTime();
    // The dump is read only after the game has quit, when the session's events have been written
    // out.
    Quit();

    const auto open = test_support::FirstDumpedEventFields(save_.Path(), "daily_quest_open");
    // Fatal, because the lines below read the fields of the event.
    ASSERT_TRUE(open.has_value());
    // The event's id is the week and its index is the day, both sent as text.
    EXPECT_EQ(open->at("id"), std::to_string(time.Week));
    EXPECT_EQ(open->at("index"), std::to_string(time.Day));
    // The day's tasks go as JSON text, keyed by their place from 1.
    EXPECT_NE(open->at("json_str").find(R"(\"1\":{\"task\":)"), std::string::npos) << open->at("json_str");
    ExpectNoErrors();
}

}  // namespace
}  // namespace tobrins::startup
