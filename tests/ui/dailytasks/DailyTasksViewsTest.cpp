/*
 * Checks how the panels, the hammers bar and the two bubbles turn given values into sprites, texts
 * and active parts. OpenView() shows the popup and connects it to the fixture's pointer; a test
 * then sets values or presses something and reads the child objects back. Pointer presses go
 * straight to pointer_ with no input router between, so they reach the bubbles' watch without also
 * clicking a button. The tables of cases hold the expected looks next to the input that should
 * produce them.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DailyTasksPopupFixture.h"
#include "field/view/Marker.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/popup/dailytasks/DailyTaskPanelView.h"
#include "ui/popup/dailytasks/DailyTasksCalendarView.h"
#include "ui/popup/dailytasks/DailyTasksHammersView.h"

namespace tobrins::ui::popup::dailytasks {
namespace {

using platform::engine::GameObject;
using testsupport::DailyTaskState;
using testsupport::DailyTaskType;

// Holds just the two texts of the hammers bar, the only translated ones that these tests read.
constexpr std::string_view kDailyTasksViewStrings =
    "key;en\n"
    "DailyQuest_HammersProgress;{0}/{1}\n"
    "DailyQuest_RewardsProgress;Reward {0}/{1}\n";

// The popup's views filled straight from view data, without a controller.
class DailyTasksViewsTest : public testsupport::DailyTasksPopupTest {
protected:
    DailyTasksViewsTest() { InitTable(kDailyTasksViewStrings, "en"); }

    // Starts the showing without waiting for its result, then lets the animations finish so that
    // the popup can be found by type. The pointer is handed over here because no controller does
    // it; the bubbles need it to notice presses outside them. The reference is good for as long as
    // the popup exists.
    DailyTasksPopupProvider& OpenView() {
        popups_.ShowPopupOfType<DailyTasksPopupProvider>().Forget();
        FinishAnimations();
        DailyTasksPopupProvider* view = nullptr;
        EXPECT_TRUE(popups_.TryGetPopupOfType(view));
        view->SetDependencies(&pointer_);
        return *view;
    }
    // Looks at the part's own flag and ignores its parents. A missing part reads as inactive, so a
    // false result does not prove that the part exists.
    static bool ActiveAt(DailyTaskPanelView& panel, std::string_view path) {
        const GameObject* part = panel.Owner().FindChild(path);
        return part != nullptr && part->ActiveSelf();
    }
    static std::string TextOf(GameObject& root, std::string_view path) {
        return root.FindChild(path)->GetComponent<platform::ui::Text>()->GetText();
    }
};

// One row of the table: a state and whether the mode can pay, followed by the expected look. The
// claimable field is about the button, not the mode: NotPayableHere has canClaim false and
// claimable true, because that button must still answer a press.
struct DailyTasksPanelLook {
    const char* name;
    DailyTaskState state;
    bool canClaim;
    const char* sprite;
    bool claimable;
    bool description;
    bool progress;
    bool getRewards;
    bool rewardAndHammers;
    bool tick;
    bool collectedTint;
};

class DailyTasksPanelLookTest : public DailyTasksViewsTest,
                                public ::testing::WithParamInterface<DailyTasksPanelLook> {};

TEST_P(DailyTasksPanelLookTest, APanelIsDrawnForItsState) {
    const DailyTasksPanelLook& look = GetParam();
    DailyTasksPopupProvider& view = OpenView();
    DailyTasksViewData data;
    DailyTaskPanelViewData panelData;
    panelData.Type = DailyTaskType::MergeWorkers;
    panelData.TaskState = look.state;
    panelData.CanClaimReward = look.canClaim;
    // The counts stay at 3 of 4 in every row, even the completed ones. The look must therefore
    // follow TaskState and never be worked out from the progress.
    panelData.CurrentValue = 3;
    panelData.RequirementValue = 4;
    panelData.HammerRewardAmountText = "6";
    data.TaskPanels.push_back(panelData);
    view.UpdatePopup(data);
    DailyTaskPanelView& panel = *view.Panel(DailyTaskType::MergeWorkers);

    auto* background = panel.Owner().FindChild("Background")->GetComponent<platform::ui::Image>();
    ASSERT_TRUE(background->GetSprite().has_value());
    EXPECT_EQ(background->GetSprite()->key, look.sprite);
    // Comparing the equality with the expected flag tests both directions: the tint must be there
    // when all is collected, and must be absent in the other states.
    EXPECT_EQ(background->GetColor() == panel.RewardsCollectedColor, look.collectedTint);
    EXPECT_EQ(panel.Owner().FindChild("ClaimButton")->GetComponent<platform::ui::Button>()->Interactable(),
              look.claimable);
    auto* claimImage = panel.Owner().FindChild("ClaimButton")->GetComponent<platform::ui::Image>();
    EXPECT_EQ(claimImage->SpriteKey(),
              look.claimable ? DailyTaskPanelView::ClaimSprite : DailyTaskPanelView::ClaimLockedSprite);
    EXPECT_EQ(ActiveAt(panel, "TaskText"), look.description);
    EXPECT_EQ(ActiveAt(panel, "ProgressBarRoot"), look.progress);
    EXPECT_EQ(ActiveAt(panel, "GetRewardsText"), look.getRewards);
    EXPECT_EQ(ActiveAt(panel, "Reward"), look.rewardAndHammers);
    EXPECT_EQ(ActiveAt(panel, "HammerIcon"), look.rewardAndHammers);
    EXPECT_EQ(ActiveAt(panel, "CompletedTick"), look.tick);
    // The red exclamation only while a reward waits.
    const auto& marker = panel.Owner().FindChild("Marker")->GetComponent<field::view::Marker>()->Value();
    EXPECT_EQ(marker.IsVisible, look.claimable);
    // Colour and icon are checked only for a visible marker; for a hidden one they do not matter.
    if (look.claimable) {
        EXPECT_EQ(marker.Color, field::view::MarkerColor::Red);
        EXPECT_EQ(marker.Icon, field::view::MarkerIcon::Exclamation);
    }
}

// After the sprite, the flags run in the order of the struct's fields. HammersToCome, for example,
// reads: button locked, description shown, no progress bar, no call to collect, reward and hammers
// still shown, no tick, no tint.
INSTANTIATE_TEST_SUITE_P(
    States, DailyTasksPanelLookTest,
    ::testing::Values(
        DailyTasksPanelLook{"Counting", DailyTaskState::Started, true, DailyTaskPanelView::BlueSprite, false,
                            true, true, false, true, false, false},
        DailyTasksPanelLook{"Claimable", DailyTaskState::Completed, true, DailyTaskPanelView::GreenSprite,
                            true, false, false, true, true, false, false},
        DailyTasksPanelLook{"NotPayableHere", DailyTaskState::Completed, false,
                            DailyTaskPanelView::YellowSprite, true, false, false, true, true, false, false},
        DailyTasksPanelLook{"HammersToCome", DailyTaskState::OnlyStandardRewardCollected, true,
                            DailyTaskPanelView::BlueSprite, false, true, false, false, true, false, false},
        DailyTasksPanelLook{"AllCollected", DailyTaskState::AllRewardsCollected, true,
                            DailyTaskPanelView::BlueSprite, false, true, false, false, false, true, true}),
    [](const ::testing::TestParamInfo<DailyTasksPanelLook>& info) { return std::string(info.param.name); });

// The key is "DailyQuest_" followed by the name of the enum value, so renaming a kind also changes
// the key its description is looked up by.
TEST_F(DailyTasksViewsTest, TheDescriptionKeyIsTheKindsName) {
    EXPECT_EQ(DailyTaskPanelView::GetTaskDescriptionToken(DailyTaskType::BreakStorageBlocks),
              "DailyQuest_BreakStorageBlocks");
    EXPECT_EQ(DailyTaskPanelView::GetTaskDescriptionToken(DailyTaskType::EnterGame), "DailyQuest_EnterGame");
    // A value outside the kinds is shown as it is, and reported.
    EXPECT_EQ(DailyTaskPanelView::GetTaskDescriptionToken(static_cast<DailyTaskType>(42)), "42");
    EXPECT_TRUE(log_.Contains("Unexpected task type provided. 42"));
}

TEST_F(DailyTasksViewsTest, TheBarRunsUpByTheHammersAndMayPassItsThreshold) {
    DailyTasksPopupProvider& view = OpenView();
    DailyTasksHammersView& hammers = *view.Hammers();
    DailyTasksHammersViewData data;
    data.DayIndex = 1;
    // 8 of 10 fills the bar to 0.8 at once, with no animation.
    data.DayProgress = {8, 10};
    hammers.SetValue(data);
    EXPECT_FLOAT_EQ(hammers.FillAmount(), 0.8f);
    // Adds to what is shown: 8 + 5 = 13. The text goes past the threshold and reads 13/10, while
    // the fill, which would be 1.3, stops at 1.
    hammers.AnimateProgressBar(5.0f);
    RunFrames(90);
    EXPECT_EQ(TextOf(hammers.Owner(), "ProgressBar/HammersProgress"), "13/10");
    EXPECT_FLOAT_EQ(hammers.FillAmount(), 1.0f);
}

TEST_F(DailyTasksViewsTest, AFinishedWeekShowsItsSeventhRewardClaimed) {
    DailyTasksPopupProvider& view = OpenView();
    DailyTasksHammersView& hammers = *view.Hammers();
    DailyTasksHammersViewData data;
    // Nine rewards are a full week of seven and two more, so the number shown is 9 - 7 = 2.
    data.DayIndex = 9;
    data.DayProgress = {20, 70};
    hammers.SetValue(data);
    // The index counts on past the week: the number shown is within it.
    EXPECT_EQ(TextOf(hammers.Owner(), "RewardsProgress"), "Reward 2/7");
    EXPECT_TRUE(hammers.Owner().FindChild("Reward")->ActiveSelf());
    // DayIndex is still 9 here. The claimed flag takes precedence over it and shows the full 7/7,
    // with the claimed icon in place of the reward.
    data.WeekRewardClaimed = true;
    data.IsRewardLocked = true;
    hammers.SetValue(data);
    EXPECT_EQ(TextOf(hammers.Owner(), "RewardsProgress"), "Reward 7/7");
    EXPECT_FALSE(hammers.Owner().FindChild("Reward")->ActiveSelf());
    EXPECT_TRUE(hammers.Owner().FindChild("WeekRewardClaimedIcon")->ActiveSelf());
    EXPECT_TRUE(hammers.Owner().FindChild("LockBubble")->ActiveSelf());
}

// Both paths start at the popup's content root. The name ends up in the test's name, so it must
// keep to letters, digits and underscores.
struct DailyTasksBubbleCase {
    const char* name;
    const char* button;
    const char* bubble;
};

class DailyTasksBubbleTest : public DailyTasksViewsTest,
                             public ::testing::WithParamInterface<DailyTasksBubbleCase> {};

TEST_P(DailyTasksBubbleTest, TheButtonTogglesTheBubbleAndAPressOutsideClosesIt) {
    const DailyTasksBubbleCase& test = GetParam();
    DailyTasksPopupProvider& view = OpenView();
    // Gives the layout a few frames, as the positions pressed below are taken from the bubble's
    // laid out rectangle.
    RunFrames(5);
    GameObject& content = *view.ContentRoot();
    GameObject& bubble = *content.FindChild(test.bubble);
    auto* button = content.FindChild(test.button)->GetComponent<platform::ui::Button>();
    EXPECT_FALSE(bubble.ActiveSelf());

    // Press() fires the click alone, with no pointer press, so at this point the bubble's watch
    // has nothing to react to.
    ASSERT_TRUE(button->Press());
    EXPECT_TRUE(bubble.ActiveSelf());
    RunFrames(2);
    // A press on the bubble leaves it open; one elsewhere closes it.
    pointer_.Down(CentreOf(bubble));
    pointer_.Up(CentreOf(bubble));
    EXPECT_TRUE(bubble.ActiveSelf());
    const platform::ui::Rect area = platform::ui::RectTransform::Of(bubble).ScreenRect();
    // A point 30 pixels right of the right edge and 30 below the bottom one. For a bubble at (100,
    // 400) that is 200 wide this is (330, 370).
    pointer_.Down({area.x + area.width + 30.0f, area.y - 30.0f});
    pointer_.Up({area.x + area.width + 30.0f, area.y - 30.0f});
    EXPECT_FALSE(bubble.ActiveSelf());

    // Once closed, presses no longer concern it; the button opens and closes it again.
    ASSERT_TRUE(button->Press());
    EXPECT_TRUE(bubble.ActiveSelf());
    ASSERT_TRUE(button->Press());
    EXPECT_FALSE(bubble.ActiveSelf());
    // The bubble is closed now, so a press where it stood must not bring it back.
    pointer_.Down(CentreOf(bubble));
    EXPECT_FALSE(bubble.ActiveSelf());
}

// The two bubbles belong to different views but must behave alike, so they share one test.
INSTANTIATE_TEST_SUITE_P(
    Bubbles, DailyTasksBubbleTest,
    ::testing::Values(DailyTasksBubbleCase{"WeekReward", "Hammers/HammersButton", "Hammers/WeekRewardBubble"},
                      DailyTasksBubbleCase{"Calendar", "Calendar/CalendarButton",
                                           "Calendar/CalendarInfoBubble"}),
    [](const ::testing::TestParamInfo<DailyTasksBubbleCase>& info) { return std::string(info.param.name); });

// A press counts as inside from the left and bottom edges up to, but not including, the right and
// top ones. With x = 100 and a width of 200, a press at 100 keeps the bubble open and one at 300
// closes it.
TEST_F(DailyTasksViewsTest, TheWeekBubblesEdgesLeftAndBottomAreInsideRightAndTopOutside) {
    DailyTasksPopupProvider& view = OpenView();
    RunFrames(5);
    DailyTasksHammersView& hammers = *view.Hammers();
    GameObject& bubble = *hammers.Owner().FindChild("WeekRewardBubble");
    const platform::ui::Rect area = platform::ui::RectTransform::Of(bubble).ScreenRect();
    const struct {
        platform::ui::Vector2 at;
        bool closes;
    } presses[] = {
        {{area.x, area.y + area.height / 2.0f}, false},
        {{area.x + area.width / 2.0f, area.y}, false},
        {{area.x + area.width, area.y + area.height / 2.0f}, true},
        {{area.x + area.width / 2.0f, area.y + area.height}, true},
        {{area.x - 1.0f, area.y + area.height / 2.0f}, true},
    };
    for (const auto& press : presses) {
        // The rows have no names, so the pressed point is what identifies one in a failure
        // message.
        SCOPED_TRACE(std::to_string(press.at.x) + "," + std::to_string(press.at.y));
        // A closing press leaves the bubble shut for the next row. Without opening it again, rows
        // that expect closing would pass without testing anything.
        if (!bubble.ActiveSelf()) {
            hammers.BubbleToggle().Toggle();
        }
        pointer_.Down(press.at);
        pointer_.Up(press.at);
        EXPECT_EQ(!bubble.ActiveSelf(), press.closes);
    }
}

}  // namespace
}  // namespace tobrins::ui::popup::dailytasks
