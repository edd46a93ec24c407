/*
 * Drives the shaft automation popup through its controller against an in-memory config, card
 * collection and global state, then reads the widgets and presses the buttons. A test sets cards
 * and elixir, calls Show with a fresh shaft, and checks which button is offered and what a press
 * does. Side effects come back through hooks and a stream subscription that write to counters and
 * vectors of the fixture. Opening, closing and redrawing take frames, so the tests run
 * FinishAnimations before they read a settled result.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "config/ConfigEntryList.h"
#include "field/EntityStateChanged.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "ui/CardPopupsFixture.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/popup/shaftautomation/OneRequirementProvider.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupController.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupProvider.h"
#include "ui/window/cards/CardProvider.h"

namespace tobrins::ui::popup::shaftautomation {
namespace {

using tobrins::common::CardType;
using tobrins::common::RarityType;
using tobrins::common::ShaftType;
using tobrins::common::SoundType;
using Requirements = config::ConfigEntryList<field::ShaftAutomateRequirementConfig>;

// The first shaft needs a rare card at level 3 and has a common, a rare and an epic card; the
// second needs a rare card at level 9, past the highest level 5 of its one rare card; the third
// has no requirements at all in the config.
class ShaftAutomatePopupTest : public testsupport::CardPopupsTest {
protected:
    ShaftAutomatePopupTest() {
        // Action() returns these texts as shown on screen, so the tests compare against them word
        // for word; a text changed here has to change there too.
        InitTable(std::string(kMetaTable) +
                      "FirstShaft;Shaft 1\n"
                      "ShaftAutomatePopup_Automate;Automate\n"
                      "ShaftAutomatePopup_Store;To the shop\n"
                      "ShaftAutomatePopup_UpgradeRune;Upgrade to level {0}\n"
                      "RequirementLine;Card at level {0}\n"
                      "OtherLine;Shaft {0} working\n",
                  "en");
        // The third shaft has a card, so its failure in the config gap test can only come from the
        // absent requirement. The fourth shaft gets no card here, which that test relies on.
        SetCards({Card("first_common", CardType::FirstShaftManager, RarityType::Common),
                  Card("first_rare", CardType::FirstShaftManager, RarityType::Rare),
                  Card("first_epic", CardType::FirstShaftManager, RarityType::Epic),
                  Card("second_rare", CardType::SecondShaftManager, RarityType::Rare),
                  Card("third_rare", CardType::ThirdShaftManager, RarityType::Rare)});
        configs_.ShaftAutomateRequirements.insert_or_assign(ShaftType::First,
                                                            Requirements{{RarityType::Rare, 3}});
        configs_.ShaftAutomateRequirements.insert_or_assign(ShaftType::Second,
                                                            Requirements{{RarityType::Rare, 9}});
        global_.MechanicsData().ReadWrite().IsAutomationMechanicUnlocked = true;
        Table<ShaftAutomatePopupProvider>();
        // The callback holds a raw pointer to the fixture, hence the explicit Dispose in the
        // destructor.
        changes_ = entityStateChanged_.EntityChangeStream().Subscribe(
            [this](const std::shared_ptr<field::Entity>&) { ++dispatched_; });
    }
    // Runs before the members are destroyed. They go in reverse order of declaration, dispatched_
    // before changes_, so without this the subscription would outlive the counter it writes to.
    ~ShaftAutomatePopupTest() override { changes_.Dispose(); }

    // Makes a new shaft per call, so a shaft automated in one showing cannot influence the next.
    static std::shared_ptr<field::Shaft> MakeShaft(ShaftType type) {
        auto shaft = std::make_shared<field::Shaft>();
        shaft->SetType(type);
        shaft->SetLevel(1);
        shaft->SetIsActivated(true);
        return shaft;
    }

    // Wires a controller to the fixture's recorders. It shares entityStateChanged_ with the
    // subscription above, which is how its announcements reach dispatched_. The tests pass the
    // result on as a temporary, so their later presses rely on the controller being kept alive by
    // something other than the test.
    std::shared_ptr<ShaftAutomatePopupController> Controller() {
        ShaftAutomatePopupController::Hooks hooks;
        hooks.showCardLevelUp = [this](const balance::CardViewModel& before) {
            levelUps_.push_back(before.Level);
        };
        // The task stays pending until a test completes buyAnswer_, which keeps the purchase offer
        // open for as long as the test needs.
        hooks.buyAbsentResources = [this](const std::string& id) {
            buyAsked_.push_back(id);
            return buyAnswer_.Task();
        };
        hooks.shaftAutomated = [this](const field::Shaft&) { ++automatedTriggers_; };
        hooks.notEnoughResources = [this](const field::Shaft&, const field::ShaftAutomateRequirementConfig&,
                                          const std::string& id) { notEnough_.push_back(id); };
        hooks.playSound = [this](SoundType sound, bool) { sounds_.push_back(sound); };
        return std::make_shared<ShaftAutomatePopupController>(popups_, cardInfo_, windows_,
                                                              entityStateChanged_, upgrades_, calculator_,
                                                              mode_, mode_, global_, std::move(hooks));
    }

    // A popup that is still playing its closing animation counts as closed and gives nullptr, as
    // does no popup at all.
    ShaftAutomatePopupProvider* Open() {
        ShaftAutomatePopupProvider* popup = nullptr;
        // The lookup fills popup, so it has to stay on the left of the && for the IsClosing call
        // to have a valid pointer.
        return popups_.TryGetPopupOfType(popup) && !popup->IsClosing() ? popup : nullptr;
    }
    // Counts the opened popups without the type and closing filters of Open(), so an unexpected
    // second popup of another type shows up as well.
    std::size_t OpenCount() const { return popups_.OpenedPopups().size(); }

    // The one action button on screen, by its label; "none" without one, "several" with more.
    std::string Action() {
        // Without an open popup the answer is "closed", which keeps it apart from "none", an open
        // popup that offers no button.
        ShaftAutomatePopupProvider* popup = Open();
        if (popup == nullptr) {
            return "closed";
        }
        std::string shown = "none";
        for (common::ActionButtonProvider* button :
             {popup->AutomateButton(), popup->StoreButton(), popup->UpgradeButton()}) {
            // Looks at the whole hierarchy, so a button that is on itself but sits under a
            // switched-off parent counts as hidden.
            if (button->Owner().ActiveInHierarchy()) {
                // The first visible button replaces "none" with its label; a second one then finds
                // a label there and turns the result into "several".
                shown = shown == "none" ? button->ButtonText()->LocalizedValue() : "several";
            }
        }
        return shown;
    }
    // Presses the first visible button in the order Action() uses. True means that the button took
    // the press, not that the controller acted on it: a tap during an open purchase offer also
    // returns true.
    bool Press() {
        ShaftAutomatePopupProvider* popup = Open();
        if (popup == nullptr) {
            return false;
        }
        for (common::ActionButtonProvider* button :
             {popup->AutomateButton(), popup->StoreButton(), popup->UpgradeButton()}) {
            if (button->Owner().ActiveInHierarchy()) {
                return button->Button()->Press();
            }
        }
        return false;
    }
    void Show(const std::shared_ptr<ShaftAutomatePopupController>& controller,
              const std::shared_ptr<field::Shaft>& shaft) {
        controller->ShowForShaft(shaft);
        FinishAnimations();
    }

    field::EntityStateChanged entityStateChanged_;
    // Built before the constructor body runs, so the requirements added there count only because
    // the calculator sees later changes to the table it was given.
    field::ShaftAutomationInfoCalculator calculator_{configs_.ShaftAutomateRequirements, mode_.Persistent(),
                                                     mode_, cardInfo_, global_};
    platform::reactive::Disposable changes_;
    int dispatched_ = 0;
    std::vector<std::int32_t> levelUps_;
    std::vector<std::string> buyAsked_;
    platform::task::TaskCompletionSource<bool> buyAnswer_;
    int automatedTriggers_ = 0;
    std::vector<std::string> notEnough_;
    std::vector<SoundType> sounds_;
};

// Which button the popup offers follows the card the requirement asks for; a shaft that cannot be
// automated yet is reported to analytics once per showing.
TEST_F(ShaftAutomatePopupTest, TheActionButtonFollowsTheRequirement) {
    struct Case {
        const char* name;
        ShaftType shaft;
        // Goes to first_rare and second_rare alike, so one column serves both shafts; 0 stands for
        // a card not found yet.
        std::int32_t rareLevel;
        std::int32_t rareCopies;
        std::int32_t epicLevel;
        std::int32_t elixir;
        std::string action;
        bool ready;
        bool maxLevel;
        std::size_t notEnoughEvents;
    };
    // In the first row the rare card is at 2, short of 3, but the epic one at 3 meets the
    // requirement instead. Rows two and three show the same label; only the report tells them
    // apart, as 4 copies and 20 elixir pay for the upgrade while 1 copy and no elixir do not.
    const std::vector<Case> cases{
        {"an epic card past the level", ShaftType::First, 2, 0, 3, 0, "Automate", true, false, 0},
        {"a rare card that can be raised", ShaftType::First, 2, 4, 1, 20, "Upgrade to level 3", false, false,
         0},
        {"a rare card short of copies", ShaftType::First, 2, 1, 1, 0, "Upgrade to level 3", false, false, 1},
        {"a rare card not found yet", ShaftType::First, 0, 0, 1, 0, "To the shop", false, false, 1},
        {"a card at its highest level", ShaftType::Second, 5, 0, 0, 0, "none", false, true, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The common card stands above the required level 3 in each row. If a lower rarity
        // counted, the upgrade rows would offer "Automate".
        HoldCard("first_common", 5);
        HoldCard("first_rare", test.rareLevel, test.rareCopies);
        HoldCard("first_epic", test.epicLevel);
        HoldCard("second_rare", test.rareLevel);
        SetElixir(test.elixir);
        // The hook appends, so without this a row would also count the reports of the rows before
        // it.
        notEnough_.clear();
        Show(Controller(), MakeShaft(test.shaft));
        ShaftAutomatePopupProvider* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Action(), test.action);
        EXPECT_EQ(popup->ReadyPanel()->ActiveSelf(), test.ready);
        EXPECT_EQ(popup->MaxLevelLabel()->ActiveSelf(), test.maxLevel);
        // Being stuck at the highest level is not a gap in the configs, so this panel stays off in
        // that row too.
        EXPECT_FALSE(popup->CannotAutomatePanel()->ActiveSelf());
        EXPECT_EQ(popup->ShaftType(), test.shaft);
        EXPECT_EQ(notEnough_.size(), test.notEnoughEvents);
        // The popup has to be gone before the next row, or Open() could find the old one.
        popups_.CloseAllPopups();
        FinishAnimations();
    }
    EXPECT_EQ(popups_.OpenedPopups().size(), 0u);
}

TEST_F(ShaftAutomatePopupTest, AutomatingMarksTheShaftAnnouncesItAndCloses) {
    // The rare card alone would not do at level 2; the epic card at 3 makes the shaft ready.
    HoldCard("first_rare", 2);
    HoldCard("first_epic", 3);
    const auto shaft = MakeShaft(ShaftType::First);
    Show(Controller(), shaft);
    ASSERT_EQ(Action(), "Automate");
    EXPECT_TRUE(Press());
    FinishAnimations();
    EXPECT_TRUE(shaft->IsAutomated());
    // Counted since the fixture was built, so 1 also shows that opening the popup announces
    // nothing.
    EXPECT_EQ(dispatched_, 1);
    EXPECT_EQ(automatedTriggers_, 1);
    // Compares the whole list, so an ordinary tap sound next to this one would fail the test.
    EXPECT_EQ(sounds_, std::vector<SoundType>{SoundType::SpecialAction});
    EXPECT_EQ(Action(), "closed");
}

// The upgrade redraws the same popup, now offering the automation, then plays the level-up of the
// card from its level before.
TEST_F(ShaftAutomatePopupTest, AnUpgradeRedrawsTheSamePopupAndShowsTheLevelUp) {
    HoldCard("first_rare", 2, 4);
    HoldCard("first_epic", 1);
    SetElixir(20);
    Show(Controller(), MakeShaft(ShaftType::First));
    ShaftAutomatePopupProvider* before = Open();
    ASSERT_EQ(Action(), "Upgrade to level 3");
    EXPECT_TRUE(Press());
    FinishAnimations();
    EXPECT_EQ(LevelOf("first_rare"), 3);
    // The same pointer proves a redraw in place, not a close followed by a new popup.
    EXPECT_EQ(Open(), before);
    EXPECT_EQ(OpenCount(), 1u) << "no second popup opens";
    EXPECT_EQ(Action(), "Automate");
    // The hook receives the card as it was at level 2, although the collection already says 3 by
    // now.
    EXPECT_EQ(levelUps_, std::vector<std::int32_t>{2});
    EXPECT_EQ(sounds_, std::vector<SoundType>{SoundType::ShortTap});
    EXPECT_TRUE(buyAsked_.empty());
}

// A refused upgrade offers what is missing; taps while that offer is open start nothing more, and
// a purchase redraws the popup.
TEST_F(ShaftAutomatePopupTest, AShortUpgradeOffersTheMissingResourcesOnce) {
    HoldCard("first_rare", 2, 1);
    HoldCard("first_epic", 1);
    Show(Controller(), MakeShaft(ShaftType::First));
    ASSERT_EQ(Action(), "Upgrade to level 3");
    EXPECT_TRUE(Press());
    // The button stays pressable while the offer is open; that the second tap is ignored shows
    // only in the single entry of buyAsked_.
    EXPECT_TRUE(Press());
    RunFrames(2);
    EXPECT_EQ(buyAsked_, std::vector<std::string>{"first_rare"});
    EXPECT_EQ(LevelOf("first_rare"), 2) << "a refused upgrade changes nothing";

    // The purchase gives what the upgrade lacked; the popup is drawn anew from it.
    HoldCard("first_rare", 2, 4);
    // The cards and elixir must be in place before the answer below, because the redraw it starts
    // reads them.
    SetElixir(20);
    // The first showing already reported the shortage, so the list is emptied to watch the redraw
    // alone.
    notEnough_.clear();
    buyAnswer_.TrySetResult(true);
    FinishAnimations();
    EXPECT_EQ(OpenCount(), 1u);
    EXPECT_EQ(Action(), "Upgrade to level 3");
    EXPECT_TRUE(notEnough_.empty()) << "the card can now be raised";
    // Taps work again once the offer is answered, and this one goes through.
    EXPECT_TRUE(Press());
    FinishAnimations();
    EXPECT_EQ(LevelOf("first_rare"), 3);
    EXPECT_EQ(Action(), "Automate");
}

TEST_F(ShaftAutomatePopupTest, AMissingCardSendsThePlayerToTheShopsChests) {
    HoldCard("first_rare", 0);
    HoldCard("first_epic", 1);
    Show(Controller(), MakeShaft(ShaftType::First));
    ASSERT_EQ(Action(), "To the shop");
    EXPECT_TRUE(Press());
    FinishAnimations();
    // The order is part of the check: the shop opens first and the scroll follows.
    EXPECT_EQ(calls_, (std::vector<std::string>{"shop 4", "scroll 4"}));
    EXPECT_EQ(Action(), "closed");
}

// A shaft the configs give no requirement, or no card of the required rarity, is told that it
// cannot be automated, with no button to press; the gap is logged with what names it.
TEST_F(ShaftAutomatePopupTest, AGapInTheConfigsShowsThatTheShaftCannotBeAutomated) {
    // This shaft has a requirement but no card to meet it, while the third has a card but no
    // requirement, so the loop covers both ways to fail.
    configs_.ShaftAutomateRequirements.insert_or_assign(ShaftType::Fourth,
                                                        Requirements{{RarityType::Legendary, 1}});
    for (ShaftType type : {ShaftType::Third, ShaftType::Fourth}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Otherwise the error of the first shaft could satisfy the checks for the second.
        log_.Clear();
        Show(Controller(), MakeShaft(type));
        ShaftAutomatePopupProvider* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->CannotAutomatePanel()->ActiveSelf());
        EXPECT_FALSE(popup->CardView()->Owner().ActiveSelf());
        EXPECT_EQ(Action(), "none");
        EXPECT_TRUE(log_.Contains("PRUVO2-1444", platform::log::LogLevel::Error));
        // Both gaps are logged under the same code, so the shaft type is what tells them apart.
        EXPECT_TRUE(log_.Contains(std::string("shaftType: ") + std::string(field::Shaft::TypeName(type)),
                                  platform::log::LogLevel::Error));
        popups_.CloseAllPopups();
        FinishAnimations();
    }
    // A gap in the configs is not a shortage of the player's, so neither showing reports one.
    EXPECT_TRUE(notEnough_.empty());
}

// With the automation still locked a shaft that meets its requirement offers no automate button
// that would do nothing.
TEST_F(ShaftAutomatePopupTest, ALockedMechanicLeavesNoDeadAutomateButton) {
    global_.MechanicsData().ReadWrite().IsAutomationMechanicUnlocked = false;
    // Level 3 is exactly what is required, so the requirement counts as met at equality and only
    // the lock holds the button back.
    HoldCard("first_rare", 3);
    const auto shaft = MakeShaft(ShaftType::First);
    Show(Controller(), shaft);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Open()->ReadyPanel()->ActiveSelf());
    EXPECT_EQ(Action(), "none");
    EXPECT_FALSE(shaft->IsAutomated());
}

// A requirement line shows its text with its values, and its check mark as told; the calls chain.
TEST_F(ShaftAutomatePopupTest, ARequirementLineShowsItsTextAndItsCheckMark) {
    OneRequirementProvider& line = OneRequirementProvider::Build(*place_, "Line");
    line.SetRequirementText("RequirementLine", {3}).SetCheckMarkActive(true);
    EXPECT_EQ(TextOf(line.Owner(), "Text"), "Card at level 3");
    EXPECT_TRUE(Shown(line.Owner(), "CheckMark"));
    // The second call replaces key, value and check mark together, and shows that a string fills
    // the placeholder as well as a number does.
    line.SetRequirementText("OtherLine", {"2"}).SetCheckMarkActive(false);
    EXPECT_EQ(TextOf(line.Owner(), "Text"), "Shaft 2 working");
    EXPECT_FALSE(Shown(line.Owner(), "CheckMark"));
}

}  // namespace
}  // namespace tobrins::ui::popup::shaftautomation
