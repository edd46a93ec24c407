#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MagicLevelWindowFixture.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutElement.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/popup/magiclevel/MagicLevelHelpController.h"
#include "ui/window/magiclevel/MagicLevelProvider.h"
#include "ui/window/portrait/PortraitProvider.h"

namespace tobrins::ui::window::magiclevel {
namespace {

using platform::engine::GameObject;
using platform::numeric::BigInteger;
using userdata::LockingState;

std::vector<std::string> MagicLevelNamesUnder(const GameObject& root) {
    std::vector<std::string> names;
    for (const GameObject* child : root.Children()) {
        const auto* view = child->GetComponent<portrait::PortraitProvider>();
        names.push_back(view != nullptr
                            ? child->GetComponentInChildren<tobrins::common::UILocale>()->TokenValue()
                            : std::string("empty"));
    }
    return names;
}

class MagicLevelWindowControllerTest : public testsupport::MagicLevelWindowTestBase {};

TEST(MagicLevelGridPaddingTest, EveryGridEndsOnAWholeRowOfThree) {
    struct Case {
        int items;
        int expectedEmpty;
    };
    for (const Case& row :
         std::vector<Case>{{0, 0}, {1, 2}, {2, 1}, {3, 0}, {4, 2}, {5, 1}, {6, 0}, {7, 2}}) {
        EXPECT_EQ(MagicLevelWindowController::EmptyItemsRequired(row.items), row.expectedEmpty) << row.items;
    }
}

TEST_F(MagicLevelWindowControllerTest, OnlyChildrenThatTakePartInTheLayoutAreCounted) {
    // Five laid-out cells, beside an inactive one and one that ignores the layout: one block fills the row.
    GameObject& root = scenes_->PersistentScene().CreateGameObject("Grid");
    for (int index = 0; index < 5; ++index) {
        root.CreateChild("Cell" + std::to_string(index));
    }
    root.CreateChild("Hidden").SetActive(false);
    root.CreateChild("Overlay").AddComponent<platform::ui::LayoutElement>().SetIgnoreLayout(true);
    GameObject& empty = scenes_->PersistentScene().CreateGameObject("Empty");
    MagicLevelWindowController::AddEmptyItemsIfRequired(root, empty);
    EXPECT_EQ(root.Children().size(), 8u);
    // A second pass over a full row adds nothing.
    MagicLevelWindowController::AddEmptyItemsIfRequired(root, empty);
    EXPECT_EQ(root.Children().size(), 8u);
}

// Five legendary items need one empty block and six rare ones none; the portraits are in the
// order found, not found, locked, each by unlock level, and keep their places when an item is
// found while the window is open.
TEST_F(MagicLevelWindowControllerTest, GridsAreSortedPaddedAndKeepTheirPlaces) {
    using testsupport::MagicLevelItem;
    legendaryInfo_.models = {
        {tobrins::common::LegendaryItemType{1}, MagicLevelItem(LockingState::Locked, 9, "L1")},
        {tobrins::common::LegendaryItemType{2}, MagicLevelItem(LockingState::Found, 5, "L2")},
        {tobrins::common::LegendaryItemType{3}, MagicLevelItem(LockingState::NotFound, 2, "L3")},
        {tobrins::common::LegendaryItemType{4}, MagicLevelItem(LockingState::Locked, 4, "L4")},
        {tobrins::common::LegendaryItemType{5}, MagicLevelItem(LockingState::Found, 1, "L5")}};
    for (int type = 1; type <= 6; ++type) {
        rareInfo_.models.push_back({tobrins::common::RareItemType{type},
                                    MagicLevelItem(LockingState::Found, 0, "R" + std::to_string(type))});
    }
    auto controller = MakeController();
    MagicLevelWindowProvider* window = Open(*controller);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(MagicLevelNamesUnder(*window->LegendaryItemsRoot()),
              (std::vector<std::string>{"L5", "L2", "L3", "L4", "L1", "empty"}));
    EXPECT_EQ(window->RareItemsRoot()->Children().size(), 6u);

    // L1 is found now: the redraw changes the content of its portrait, not the places.
    legendaryInfo_.models[0].second = MagicLevelItem(LockingState::Found, 9, "L1");
    records_.legendary.ChangedStream().OnNext({});
    records_.rare.ChangedStream().OnNext({});
    RunFrames(2);
    EXPECT_EQ(MagicLevelNamesUnder(*window->LegendaryItemsRoot()),
              (std::vector<std::string>{"L5", "L2", "L3", "L4", "L1", "empty"}));
    EXPECT_EQ(window->RareItemsRoot()->Children().size(), 6u);
}

// The panel and the level-up tap, over the level, the points and the highest level: the button
// replaces the bar exactly when the points reach the next level below the highest, and a tap
// raises the level only then. Level 2 starts at 100 points, level 3, the highest, at 300.
TEST_F(MagicLevelWindowControllerTest, TheLevelUpTapRaisesTheLevelOnlyWhenItIsDue) {
    struct Case {
        const char* name;
        std::int32_t level;
        int pointsAtOpen;
        int pointsAtTap;
        bool buttonShown;
        std::int32_t levelAfterTap;
    };
    const std::vector<Case> cases = {
        {"points exactly at the threshold", 1, 100, 100, true, 2},
        {"points one short", 1, 99, 99, false, 1},
        {"points spent after the button showed", 1, 150, 50, true, 1},
        {"at the highest level with points to spare", 3, 1000, 1000, false, 3},
        {"past the threshold", 2, 400, 400, true, 3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        records_.magicLevel.Level = row.level;
        records_.magicLevel.ResetWithRedraw(BigInteger(row.pointsAtOpen));
        auto controller = MakeController();
        MagicLevelWindowProvider* window = Open(*controller);
        ASSERT_NE(window, nullptr);
        MagicLevelProvider* panel = window->MagicLevel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->MagicLevelUpButton()->Owner().ActiveSelf(), row.buttonShown);
        EXPECT_EQ(panel->ProgressRoot()->ActiveSelf(), !row.buttonShown);

        records_.magicLevel.ResetWithRedraw(BigInteger(row.pointsAtTap));
        controller->OnMagicLevelUpClick();
        FinishAnimations();
        EXPECT_EQ(records_.magicLevel.GetLevel(), row.levelAfterTap);
        EXPECT_EQ(LevelUpPopupOpen(), row.levelAfterTap != row.level);
        popups_.CloseAllPopups();
        window->Close(WindowCloseReason::CloseButtonClick);
        FinishAnimations();
    }
}

// Points for one level only, and the controller let go as the HUD does: the first tap raises the
// level, a second one in the same frame does nothing; the panel shows the bar towards level 3.
TEST_F(MagicLevelWindowControllerTest, ASecondTapRaisesNothing) {
    records_.magicLevel.ResetWithRedraw(BigInteger(150));
    auto controller = MakeController();
    MagicLevelWindowProvider* window = Open(*controller);
    ASSERT_NE(window, nullptr);
    // The HUD lets the controller go once the window is shown; the window keeps working.
    controller.reset();
    MagicLevelProvider* panel = window->MagicLevel();
    platform::ui::Button* levelUp = panel->MagicLevelUpButton();
    ASSERT_TRUE(levelUp->Owner().ActiveInHierarchy());
    // Two taps in one frame, before the popup or a redraw could come between them.
    ASSERT_TRUE(levelUp->Press());
    EXPECT_EQ(records_.magicLevel.GetLevel(), 2);
    levelUp->Press();
    FinishAnimations();
    EXPECT_EQ(records_.magicLevel.GetLevel(), 2);
    EXPECT_TRUE(LevelUpPopupOpen());
    EXPECT_FALSE(levelUp->Owner().ActiveSelf()) << "the level change redraws the panel";
    EXPECT_TRUE(panel->ProgressRoot()->ActiveSelf());
    // 150 of level 2's span of 200 points are missing: a quarter of the bar is filled.
    EXPECT_FLOAT_EQ(panel->ProgressBar()->FillAmount(), 0.25f);
}

// Each info button opens the magic-level help on its own page, and only that one.
TEST_F(MagicLevelWindowControllerTest, EachInfoButtonOpensItsHelpPage) {
    using HelpType = popup::magiclevel::MagicLevelHelpProvider::HelpWindowType;
    class RecordingHelp final : public popup::magiclevel::MagicLevelHelpController {
    public:
        RecordingHelp(popup::PopupController& popups, std::vector<HelpType>& shown)
            : MagicLevelHelpController(popups), shown_(shown) {}
        platform::task::Task<> Show(HelpType type) override {
            shown_.push_back(type);
            return platform::task::Task<>::FromResult();
        }

    private:
        std::vector<HelpType>& shown_;
    };
    std::vector<HelpType> shown;
    popupFactory_.Register<popup::magiclevel::MagicLevelHelpController>(
        [this, &shown] { return std::make_shared<RecordingHelp>(popups_, shown); });
    auto controller = MakeController();
    MagicLevelWindowProvider* window = Open(*controller);
    ASSERT_NE(window, nullptr);
    MagicLevelProvider* panel = window->MagicLevel();
    struct Case {
        platform::ui::Button* button;
        HelpType page;
    };
    for (const Case& row :
         std::vector<Case>{{panel->InfoButtonMagicLevel(), HelpType::MagicLevelWindowHelp},
                           {panel->InfoButtonLegendaryItem(), HelpType::LegendaryItemWindowHelp},
                           {panel->InfoButtonRareItem(), HelpType::RareItemWindowHelp}}) {
        ASSERT_NE(row.button, nullptr);
        shown.clear();
        ASSERT_TRUE(row.button->Press());
        EXPECT_EQ(shown, std::vector<HelpType>{row.page});
    }
}

}  // namespace
}  // namespace tobrins::ui::window::magiclevel
