/*
 * Drives the daily tasks popup from stored task records to drawn views, and checks both what
 * appears on screen and what gets paid. A test writes records, hammers and the mode first, calls
 * Open(), then presses buttons or taps the pointer and steps frames, because claims, flights and
 * tooltips play out over time. Results are read back from the popup's object tree by path, and
 * from counters and lists the fixture shares, such as claims_, infoPopups_ and weeklyPayouts_.
 * Setting InfoShown before Open() keeps the info popup from coming up with the first opening.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DailyTasksPopupFixture.h"
#include "common/UILocale.h"
#include "field/view/Marker.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputBlocker.h"
#include "platform/input/InputRouter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/popup/dailytasks/DailyTaskPanelView.h"
#include "ui/popup/dailytasks/DailyTasksCalendarView.h"
#include "ui/popup/dailytasks/DailyTasksHammersView.h"
#include "ui/window/TimeView.h"

namespace tobrins::ui::popup::dailytasks {
namespace {

using platform::engine::GameObject;
using testsupport::DailyTaskState;
using testsupport::DailyTaskType;
using testsupport::UniversalRewardType;

// The first row names the columns, and the fixture picks "en". The numbers in braces are filled in
// by position: "Day {0}/{1}" with 3 and 7 is drawn as "Day 3/7".
constexpr std::string_view kDailyTasksStrings =
    "key;en\n"
    "DailyQuest_Day;Day {0}/{1}\n"
    "DailyQuest_Progress;{0}/{1}\n"
    "DailyQuest_HammersProgress;{0}/{1}\n"
    "DailyQuest_RewardsProgress;Reward {0}/{1}\n"
    "DailyQuest_HammerAmount;x{0}\n";

class DailyTasksPopupFlowTest : public testsupport::DailyTasksPopupTest {
protected:
    // The table is loaded in the constructor, so the texts are there before a test body runs and
    // opens the popup.
    DailyTasksPopupFlowTest() { InitTable(kDailyTasksStrings, "en"); }

    // The path starts at the popup's root object, so it includes "Content/". A missing part is
    // recorded as a failure and gives an empty string, which lets the test go on to its other
    // checks. The part found must carry a Text component.
    std::string TextAt(std::string_view path) const {
        GameObject* found = View()->Owner().FindChild(path);
        if (found == nullptr) {
            ADD_FAILURE() << "no part " << path;
            return {};
        }
        return found->GetComponent<platform::ui::Text>()->GetText();
    }
    // Needs the whole chain of parents to be active, not just the part itself. A path that finds
    // nothing also counts as not shown, so a false result means little alone; the claim test first
    // expects true for the same path.
    bool Shown(std::string_view path) const {
        GameObject* found = View()->Owner().FindChild(path);
        return found != nullptr && found->ActiveInHierarchy();
    }
    std::vector<DailyTaskType> PanelOrder() const {
        std::vector<DailyTaskType> order;
        for (DailyTaskPanelView* panel : View()->Panels()) {
            order.push_back(panel->Type());
        }
        return order;
    }
    // Presses the button component directly, without the pointer, and returns what Press()
    // answers. A missing panel is recorded as a failure and returns false, so a caller's
    // ASSERT_TRUE stops the test there.
    bool PressClaim(DailyTaskType type) {
        DailyTaskPanelView* panel = View()->Panel(type);
        if (panel == nullptr) {
            ADD_FAILURE() << "no panel of kind " << static_cast<int>(type);
            return false;
        }
        return panel->Owner().FindChild("ClaimButton")->GetComponent<platform::ui::Button>()->Press();
    }
    // Press and release fall in the same frame; the one frame run afterwards lets the views react
    // before the caller looks at them.
    void Tap(platform::ui::Vector2 at) {
        pointer_.Down(at);
        pointer_.Up(at);
        RunFrames(1);
    }
    // Screen pixels of a point of the view's world space (the canvas's world is the screen).
    static platform::ui::Vector2 ScreenOf(GameObject& object) {
        const platform::engine::Vector3 at = object.GetTransform().Position();
        return {at.x, at.y};
    }
};

TEST_F(DailyTasksPopupFlowTest, OpeningPaysTheEndedDayFirstThenDrawsTheNewDayInItsOrder) {
    // Yesterday's completed task is paid and replaced by today's set during the catch-up.
    AddTask(DailyTaskType::EnterGame, DailyTaskState::Completed, 1, 1);
    // Runs during Open(), so the EnterGame record added above is gone before the panels are drawn.
    // A popup that drew its list before the catch-up would show EnterGame and fail the order check
    // below.
    catchUp_ = [this] {
        tasks_.ReadWrite().Tasks.clear();
        AddTask(DailyTaskType::ActivateLabs, DailyTaskState::AllRewardsCollected, 3, 3);
        AddTask(DailyTaskType::OpenChests, DailyTaskState::Started, 0, 5);
        AddTask(DailyTaskType::MergeWorkers, DailyTaskState::Started, 2, 10);
        AddTask(DailyTaskType::BreakObstacles, DailyTaskState::OnlyStandardRewardCollected, 4, 4);
        AddTask(DailyTaskType::GetWorkers, DailyTaskState::Completed, 6, 6);
        // UseDynamites is further along by share, 1/3 against the 2/10 of MergeWorkers, yet it is
        // expected after it: among started tasks only having some progress counts, not how much.
        AddTask(DailyTaskType::UseDynamites, DailyTaskState::Started, 1, 3);
    };
    SetHammers(4);
    Open();

    EXPECT_EQ(catchUps_, 1);
    EXPECT_EQ(events_.shows, 1);
    // Completed, then started with progress (in record order), untouched, fully claimed, and the
    // ones whose hammers are still to come last.
    EXPECT_EQ(PanelOrder(),
              (std::vector<DailyTaskType>{DailyTaskType::GetWorkers, DailyTaskType::MergeWorkers,
                                          DailyTaskType::UseDynamites, DailyTaskType::OpenChests,
                                          DailyTaskType::ActivateLabs, DailyTaskType::BreakObstacles}));
    EXPECT_EQ(TextAt("Content/DayText"), "Day 3/7");
    auto* countdown = View()->Owner().FindChild("Content/Countdown")->GetComponent<window::TimeView>();
    EXPECT_EQ(countdown->SecondsLeft(), secondsToNextDay_);
    // Four hammers stand against the first threshold of 10, and with no weekly reward taken yet
    // the count reads 0 of 7.
    EXPECT_EQ(TextAt("Content/Hammers/ProgressBar/HammersProgress"), "4/10");
    EXPECT_EQ(TextAt("Content/Hammers/RewardsProgress"), "Reward 0/7");
    DailyTaskPanelView* merge = View()->Panel(DailyTaskType::MergeWorkers);
    EXPECT_EQ(merge->Owner()
                  .FindChild("ProgressBarRoot/ProgressText")
                  ->GetComponent<platform::ui::Text>()
                  ->GetText(),
              "2/10");
    EXPECT_FLOAT_EQ(merge->Owner()
                        .FindChild("ProgressBarRoot/Fill")
                        ->GetComponent<common::SlicedFilledImage>()
                        ->FillAmount(),
                    0.2f);
}

// The first opening brings the info popup by itself and stores that it was shown; later it comes
// only on request.
TEST_F(DailyTasksPopupFlowTest, TheFirstOpeningShowsTheInfoPopupOnceAndItsButtonAgain) {
    AddTask(DailyTaskType::OpenChests, DailyTaskState::Started, 0, 5);
    Open();
    EXPECT_EQ(infoPopups_, 1);
    EXPECT_TRUE(tasks_.ReadOnly().InfoShown());
    DailyTasksInfoPopupProvider* info = nullptr;
    EXPECT_TRUE(popups_.TryGetPopupOfType(info));

    // The popup must be closed and its animations finished before the second Open(), so that this
    // is a real new opening with the stored flag already set.
    popups_.CloseAllPopups();
    FinishAnimations();
    Open();
    EXPECT_EQ(infoPopups_, 1);
    EXPECT_FALSE(popups_.TryGetPopupOfType(info));

    // The info button ignores the stored flag: the count goes from 1 to 2 although InfoShown is
    // already true.
    ASSERT_TRUE(
        View()->Owner().FindChild("Content/InfoButton")->GetComponent<platform::ui::Button>()->Press());
    FinishAnimations();
    EXPECT_EQ(infoPopups_, 2);
    EXPECT_TRUE(popups_.TryGetPopupOfType(info));
}

TEST_F(DailyTasksPopupFlowTest, ANewlyCompletedTaskTurnsOverOnceAndIsCompletedAtTheNextOpening) {
    tasks_.ReadWrite().InfoShown = true;
    // The final false stores the task as one whose flip has not been played yet, which is what
    // makes the panel start in its counting look.
    AddTask(DailyTaskType::GetJettons, DailyTaskState::Completed, 20, 20, UniversalRewardType::Coin, 5,
            false);
    Open();
    DailyTaskPanelView* panel = View()->Panel(DailyTaskType::GetJettons);
    ASSERT_NE(panel, nullptr);
    // Drawn counting until the flip's clip reaches its event.
    EXPECT_EQ(panel->DrawnState(), DailyTaskState::Started);
    EXPECT_TRUE(panel->Owner().FindChild("ProgressBarRoot")->ActiveSelf());
    // The flag is already stored while the panel still draws the old state, so it does not wait
    // for the clip to end.
    EXPECT_TRUE(tasks_.ReadOnly().Tasks().at(DailyTaskType::GetJettons).IsFlipAnimationPlayed);
    RunFrames(60);
    EXPECT_EQ(panel->DrawnState(), DailyTaskState::Completed);
    EXPECT_TRUE(panel->Owner().FindChild("GetRewardsText")->ActiveSelf());

    popups_.CloseAllPopups();
    FinishAnimations();
    Open();
    // No frames are stepped before this check: with the flip recorded as played, the panel is
    // drawn completed straight away.
    EXPECT_EQ(View()->Panel(DailyTaskType::GetJettons)->DrawnState(), DailyTaskState::Completed);
}

TEST_F(DailyTasksPopupFlowTest, AClaimPaysTheTaskAndItsHammersFlyToTheBar) {
    tasks_.ReadWrite().InfoShown = true;
    // The 5 is the number of hammers the task pays. Added to the 3 set below it makes 8, still
    // short of the threshold of 10, so no weekly reward falls due in this test.
    AddTask(DailyTaskType::GetWorkers, DailyTaskState::Completed, 6, 6, UniversalRewardType::Coin, 5);
    SetHammers(3);
    Open();
    ASSERT_TRUE(PressClaim(DailyTaskType::GetWorkers));
    // The claim is recorded at the press itself, before any frame has run; the flight that follows
    // is only its display.
    EXPECT_EQ(claims_, std::vector<DailyTaskType>{DailyTaskType::GetWorkers});
    // The hammers leave the claimed panel after a short delay.
    RunFrames(40);
    EXPECT_TRUE(Shown("Content/HammersFlight"));
    // Enough frames for the flight to land, after which the bar and the panel must both show the
    // new state.
    RunFrames(200);
    EXPECT_FALSE(Shown("Content/HammersFlight"));
    EXPECT_EQ(TextAt("Content/Hammers/ProgressBar/HammersProgress"), "8/10");
    EXPECT_EQ(View()->Panel(DailyTaskType::GetWorkers)->DrawnState(), DailyTaskState::AllRewardsCollected);
    EXPECT_EQ(weeklyPayouts_, 0);
}

// Starts from 8 hammers, so the task's 5 bring the total to 13 and pass the threshold of 10, which
// makes one weekly reward due.
TEST_F(DailyTasksPopupFlowTest, AClaimThatMakesAWeeklyRewardDuePlaysItThenHasItPaid) {
    tasks_.ReadWrite().InfoShown = true;
    AddTask(DailyTaskType::GetWorkers, DailyTaskState::Completed, 6, 6, UniversalRewardType::Coin, 5);
    SetHammers(8);
    Open();
    ASSERT_TRUE(PressClaim(DailyTaskType::GetWorkers));
    // The delay, the bar and the flight come first.
    RunFrames(30);
    EXPECT_EQ(weeklyPayouts_, 0);
    // Then the due reward swells and settles back before it is paid.
    GameObject* reward = View()->Owner().FindChild("Content/Hammers/Reward");
    ASSERT_NE(reward, nullptr);
    // The swelling ends where it began, at scale 1, so the end value alone could not show that it
    // happened. Sampling after each frame catches the peak.
    float largest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        largest = std::max(largest, reward->GetTransform().localScale.x);
    }
    EXPECT_GT(largest, 1.2f);
    EXPECT_FLOAT_EQ(reward->GetTransform().localScale.x, 1.0f);
    EXPECT_EQ(weeklyPayouts_, 1);
    // The next reward of the week, 13 of its 20 hammers.
    EXPECT_EQ(TextAt("Content/Hammers/RewardsProgress"), "Reward 1/7");
    // The total is not reset by the payout: the same 13 hammers now count towards the next
    // threshold of 20.
    EXPECT_EQ(TextAt("Content/Hammers/ProgressBar/HammersProgress"), "13/20");
}

// One row of the mode table. The claimed field is the expected outcome and decides the sprite, the
// number of claims and whether the tooltip shows. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct DailyTasksClaimCase {
    const char* name;
    bool eventMode;
    UniversalRewardType reward;
    bool claimed;
};

class DailyTasksClaimModeTest : public DailyTasksPopupFlowTest,
                                public ::testing::WithParamInterface<DailyTasksClaimCase> {};

TEST_P(DailyTasksClaimModeTest, AClaimTheModeCannotPayShowsTheTooltipOverItsPanelInstead) {
    const DailyTasksClaimCase& test = GetParam();
    tasks_.ReadWrite().InfoShown = true;
    // Set before Open(), because the panel's background already depends on whether the mode can
    // pay the reward.
    eventMode_ = test.eventMode;
    AddTask(DailyTaskType::OpenChests, DailyTaskState::Completed, 5, 5, test.reward);
    Open();
    DailyTaskPanelView* panel = View()->Panel(DailyTaskType::OpenChests);
    // A reward the mode cannot pay is drawn yellow, and its button still answers.
    auto* background = panel->Owner().FindChild("Background")->GetComponent<platform::ui::Image>();
    ASSERT_TRUE(background->GetSprite().has_value());
    EXPECT_EQ(background->GetSprite()->key,
              test.claimed ? DailyTaskPanelView::GreenSprite : DailyTaskPanelView::YellowSprite);
    ASSERT_TRUE(PressClaim(DailyTaskType::OpenChests));
    EXPECT_EQ(claims_.size(), test.claimed ? 1u : 0u);
    // Exactly one of the two happens: either the claim goes through or the tooltip appears.
    EXPECT_EQ(View()->IsTooltipShown(), !test.claimed);
}

// In the event mode coins and gems are refused, while workers and time potions are paid. For
// EventGems the panel is yellow, the press leaves claims_ empty and the tooltip shows;
// MainGameCoins gives a green panel, one claim and no tooltip.
INSTANTIATE_TEST_SUITE_P(
    Modes, DailyTasksClaimModeTest,
    ::testing::Values(DailyTasksClaimCase{"MainGameCoins", false, UniversalRewardType::Coin, true},
                      DailyTasksClaimCase{"EventCoins", true, UniversalRewardType::Coin, false},
                      DailyTasksClaimCase{"EventGems", true, UniversalRewardType::Gem, false},
                      DailyTasksClaimCase{"EventTobrin", true, UniversalRewardType::Worker, true},
                      DailyTasksClaimCase{"EventTimePotion", true, UniversalRewardType::TimePotion, true}),
    [](const ::testing::TestParamInfo<DailyTasksClaimCase>& info) { return std::string(info.param.name); });

TEST_F(DailyTasksPopupFlowTest, TheTooltipStandsAboveItsPanelMovesToAnotherAndHidesAfterItsTime) {
    tasks_.ReadWrite().InfoShown = true;
    eventMode_ = true;
    AddTask(DailyTaskType::OpenChests, DailyTaskState::Completed, 5, 5, UniversalRewardType::Coin);
    AddTask(DailyTaskType::BreakObstacles, DailyTaskState::Completed, 5, 5, UniversalRewardType::Coin);
    Open();
    GameObject& tooltip = *View()->Owner().FindChild("Content/CantClaimTooltip");
    // Positions are compared in screen pixels but the tooltip's offset of 131 is in canvas units,
    // so it is multiplied by the canvas scale. At a scale of 2 the tooltip would stand 262 pixels
    // above its panel.
    const float scale = platform::ui::RectTransform::Of(View()->Owner()).RootCanvas()->ScaleFactor();

    ASSERT_TRUE(PressClaim(DailyTaskType::OpenChests));
    GameObject& first = View()->Panel(DailyTaskType::OpenChests)->Owner();
    EXPECT_FLOAT_EQ(ScreenOf(tooltip).y, ScreenOf(first).y + 131.0f * scale);
    RunFrames(60);
    ASSERT_TRUE(PressClaim(DailyTaskType::BreakObstacles));
    GameObject& second = View()->Panel(DailyTaskType::BreakObstacles)->Owner();
    EXPECT_FLOAT_EQ(ScreenOf(tooltip).y, ScreenOf(second).y + 131.0f * scale);
    // Two seconds from the second press, not from the first.
    RunFrames(90);
    // By now 150 frames have passed since the first press but only 90 since the second. The 40
    // frames below bring the second to 130, enough to hide it, so a wait left over from the first
    // press would already have hidden it here.
    EXPECT_TRUE(View()->IsTooltipShown());
    RunFrames(40);
    EXPECT_FALSE(View()->IsTooltipShown());
}

TEST_F(DailyTasksPopupFlowTest, ScrollingTheListHidesTheTooltipOnlyWhenItMoves) {
    tasks_.ReadWrite().InfoShown = true;
    eventMode_ = true;
    // Eight refused rewards give a long list, in which a press on any claim button would raise the
    // tooltip.
    for (DailyTaskType type :
         {DailyTaskType::OpenChests, DailyTaskType::BreakObstacles, DailyTaskType::GetWorkers,
          DailyTaskType::MergeWorkers, DailyTaskType::UseDynamites, DailyTaskType::GetJettons,
          DailyTaskType::ActivateLabs, DailyTaskType::EnterGame}) {
        AddTask(type, DailyTaskState::Completed, 5, 5, UniversalRewardType::Coin);
    }
    Open();
    RunFrames(5);
    auto* scroll = View()->Owner().FindChild("Content/Scroll")->GetComponent<platform::ui::ScrollRect>();
    ASSERT_TRUE(PressClaim(DailyTaskType::OpenChests));
    // Barely moving: the tooltip stays.
    scroll->SetVelocity({0.001f, 0.0f});
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(View()->IsTooltipShown());
    // The same kind of position change, now at a real speed. No frame runs before the check, so
    // the tooltip has to go within these calls and not at some later update.
    scroll->SetVelocity({40.0f, 0.0f});
    scroll->SetVerticalNormalizedPosition(0.1f);
    EXPECT_FALSE(View()->IsTooltipShown());
}

TEST_F(DailyTasksPopupFlowTest, TapsOpenTheBubblesAndATapOutsideOrOnTheirButtonClosesThem) {
    tasks_.ReadWrite().InfoShown = true;
    // The presses reach the interface through the input layer, as in the game: the button's click
    // comes at the release, after the bubble's watch saw the press.
    platform::input::InputBlocker blocker;
    platform::input::InputRouter router(pointer_, blocker);
    Open();
    RunFrames(5);
    GameObject& content = *View()->ContentRoot();
    // The header serves as a point that lies outside both bubbles and both buttons.
    const platform::ui::Vector2 elsewhere = CentreOf(*content.FindChild("Header"));
    // These paths start at the content root, so unlike those given to TextAt they carry no
    // "Content/".
    for (const auto& [buttonPath, bubblePath] :
         {std::pair{"Hammers/HammersButton", "Hammers/WeekRewardBubble"},
          std::pair{"Calendar/CalendarButton", "Calendar/CalendarInfoBubble"}}) {
        SCOPED_TRACE(bubblePath);
        GameObject& button = *content.FindChild(buttonPath);
        GameObject& bubble = *content.FindChild(bubblePath);
        Tap(CentreOf(button));
        ASSERT_TRUE(bubble.ActiveSelf());
        Tap(CentreOf(bubble));
        EXPECT_TRUE(bubble.ActiveSelf());
        Tap(elsewhere);
        EXPECT_FALSE(bubble.ActiveSelf());
        Tap(CentreOf(button));
        EXPECT_TRUE(bubble.ActiveSelf());
        // The button lies outside its bubble, so the press alone could close the bubble and the
        // click at the release could open it again. One tap must still end with it closed.
        Tap(CentreOf(button));
        EXPECT_FALSE(bubble.ActiveSelf());
    }
    // The taps outside a bubble must close that bubble only, and leave the popup itself open.
    EXPECT_NE(View(), nullptr);
    EXPECT_FALSE(View()->Owner().IsDestroyed());
}

TEST_F(DailyTasksPopupFlowTest, ARewardsInfoClickOpensTheChestsContents) {
    tasks_.ReadWrite().InfoShown = true;
    // With six rewards of the week already taken, the seventh is next, and that one is a chest
    // with an info button.
    SetHammers(65);
    tasks_.ReadWrite().HammerRewardDay = 6;
    Open();
    DailyTasksHammersView* hammers = View()->Hammers();
    // The next reward is the week's chest.
    ASSERT_TRUE(hammers->Owner().FindChild("Reward/InfoButton")->ActiveInHierarchy());
    ASSERT_TRUE(
        hammers->Owner().FindChild("Reward/InfoButton")->GetComponent<platform::ui::Button>()->Press());
    FinishAnimations();
    // Comparing the whole list also proves that one click asks for the contents once.
    EXPECT_EQ(chestsAsked_, std::vector<std::string>{"iron_chest"});
}

}  // namespace
}  // namespace tobrins::ui::popup::dailytasks
