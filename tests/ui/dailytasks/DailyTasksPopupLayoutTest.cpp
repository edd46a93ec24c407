/*
 * Feeds hand-made view data to the daily tasks popup and its info popup, with no task records
 * behind it, to check how they are laid out. The constructor registers both views, and each layout
 * test then passes Check a name and a callback that fills the view before it is examined. Another
 * test needs no view: it reads the two provider assets and compares the template keys they hold
 * with those the classes declare.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "common/SpriteProviderComposite.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/PackPopupLayoutTest.h"
#include "ui/PopupLayoutSupport.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/PopupProvider.h"
#include "ui/popup/dailytasks/DailyTasksHammersView.h"
#include "ui/popup/dailytasks/DailyTasksInfoPopupProvider.h"
#include "ui/popup/dailytasks/DailyTasksPopupProvider.h"

namespace tobrins::ui::popup::dailytasks {
namespace {

using config::DailyTaskType;
using config::UniversalRewardType;
using userdata::DailyTaskState;

// Fills only the fields that the kind of reward is drawn from: a chest has its visual type, id and
// label, anything else a sprite name. Every kind other than a chest gets the gem picture, which
// suits the callers here, as they ask only for gems and chests.
config::RewardViewInfoService::ViewData DailyTasksLayoutReward(UniversalRewardType type,
                                                               std::int64_t amount) {
    config::RewardViewInfoService::ViewData view;
    view.RewardType = type;
    view.Value = platform::numeric::BigInteger(amount);
    if (type == UniversalRewardType::Chest) {
        view.Chest = tobrins::common::ChestVisualType::Iron;
        view.ChestId = "iron_chest";
        view.Label = "ChestNameIron";
    } else {
        view.SpriteName = "game.header-panel.icon.gem";
    }
    return view;
}

// All panels share the same reward of 20 gems and the hammer text "5", so they differ only in
// kind, state, progress and whether the reward can be claimed.
DailyTaskPanelViewData DailyTasksLayoutPanel(DailyTaskType type, DailyTaskState state, std::int32_t current,
                                             std::int32_t requirement, bool canClaim = true) {
    DailyTaskPanelViewData panel;
    panel.Type = type;
    panel.TaskState = state;
    panel.CurrentValue = current;
    panel.RequirementValue = requirement;
    panel.CanClaimReward = canClaim;
    panel.HammerRewardAmountText = "5";
    panel.Reward = DailyTasksLayoutReward(UniversalRewardType::Gem, 20);
    return panel;
}

// The daily tasks popup with a day of every look a panel takes, and its info popup, at the screen
// sizes players have: every element inside the screen, every picture with its sprite, every text
// resolved.
class DailyTasksPopupLayoutTest : public ::tobrins::ui::testsupport::PackPopupLayoutTest {
protected:
    // Both views are registered before a test body runs, as Check opens them by type.
    DailyTasksPopupLayoutTest() {
        ::tobrins::ui::testsupport::RegisterPopupView<DailyTasksPopupProvider>(templates_, table_);
        ::tobrins::ui::testsupport::RegisterPopupView<DailyTasksInfoPopupProvider>(templates_, table_);
    }

    // Static, so that a callback without captures can call it. Each call builds a new value, which
    // a test may change without touching the others.
    static DailyTasksViewData Day() {
        DailyTasksViewData data;
        data.DayValue = 3;
        // 5 hours and 12 minutes: 18000 + 720 = 18720 seconds.
        data.CountdownSeconds = 5 * 3600 + 12 * 60;
        // In order: part way, claimable, completed but refused by the mode, fully collected, and
        // started with nothing done yet, which gives an empty bar.
        data.TaskPanels = {
            DailyTasksLayoutPanel(DailyTaskType::MergeWorkers, DailyTaskState::Started, 4, 10),
            DailyTasksLayoutPanel(DailyTaskType::OpenChests, DailyTaskState::Completed, 3, 3),
            DailyTasksLayoutPanel(DailyTaskType::BreakObstacles, DailyTaskState::Completed, 5, 5, false),
            DailyTasksLayoutPanel(DailyTaskType::UseDynamites, DailyTaskState::AllRewardsCollected, 2, 2),
            DailyTasksLayoutPanel(DailyTaskType::GetJettons, DailyTaskState::Started, 0, 50),
        };
        data.Hammers.DayIndex = 2;
        data.Hammers.DayProgress = {24, 30};
        data.Hammers.DayReward = DailyTasksLayoutReward(UniversalRewardType::Gem, 15);
        // The same 24 hammers are shown twice, against 30 for the next reward and against 70 for
        // the week's chest.
        data.Hammers.WeekRewardBubble.Progress = {24, 70};
        data.Hammers.WeekRewardBubble.Reward = DailyTasksLayoutReward(UniversalRewardType::Chest, 1);
        return data;
    }
};

TEST_F(DailyTasksPopupLayoutTest, BothModesOfThePackNameThePopupsTemplates) {
    for (const char* mode : {"PopupProvider.Main.asset", "PopupProvider.Event.asset"}) {
        SCOPED_TRACE(mode);
        const auto provider = loader_.ReadAsset<PopupProvider>(mode);
        // Stops the test here, since the provider is dereferenced just below.
        ASSERT_NE(provider, nullptr);
        EXPECT_EQ(provider->TemplateOf(DailyTasksPopupProvider::ViewType),
                  DailyTasksPopupProvider::TemplateKey);
        EXPECT_EQ(provider->TemplateOf(DailyTasksInfoPopupProvider::ViewType),
                  DailyTasksInfoPopupProvider::TemplateKey);
    }
}

TEST_F(DailyTasksPopupLayoutTest, TheTasksPopupFitsWithADayOfEveryPanelLook) {
    Check<DailyTasksPopupProvider>("daily-tasks", [](DailyTasksPopupProvider& view) {
        view.UpdatePopup(Day());
        // One panel for each entry of Day(). Without this check, a panel that was never created
        // would go unnoticed, because nothing of it could stick out of the screen.
        ASSERT_EQ(view.Panels().size(), 5u);
    });
}

TEST_F(DailyTasksPopupLayoutTest, TheBubblesAndTheTooltipFit) {
    Check<DailyTasksPopupProvider>("daily-tasks-bubbles", [this](DailyTasksPopupProvider& view) {
        DailyTasksViewData data = Day();
        // Locking the reward brings up the lock bubble too, so it is measured together with the
        // week bubble and the tooltip.
        data.Hammers.IsRewardLocked = true;
        view.UpdatePopup(data);
        // The list laid out, as it is by the time a player presses a claim.
        RunFrames(5);
        view.Hammers()->BubbleToggle().Toggle();
        // Still shown when the dump is taken.
        view.CantClaimTaskRewardTooltipHideDelay = 60.0;
        // BreakObstacles is the entry of Day() built with canClaim false, so the tooltip stands
        // over the panel whose claim would raise it in play.
        view.ShowCantClaimTaskRewardTooltip(DailyTaskType::BreakObstacles);
    });
}

TEST_F(DailyTasksPopupLayoutTest, TheInfoPopupFits) {
    // This popup takes no view data; showing it is enough to fill it.
    Check<DailyTasksInfoPopupProvider>("daily-tasks-info",
                                       [](DailyTasksInfoPopupProvider& view) { view.Show(); });
}

}  // namespace
}  // namespace tobrins::ui::popup::dailytasks
