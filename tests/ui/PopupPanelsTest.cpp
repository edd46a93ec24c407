/*
 * Fills the small panels that popups are made of and reads back what they show: texts, colours,
 * sprites, tooltips and which children are active. Each test builds a panel on the fixture's
 * canvas, hands it values and looks up its children by path. Where a table of cases runs over one
 * panel, the same panel takes them one after another, so SetValue has to undo what the case before
 * it set. The reward flight works differently: it is a task that plays over several frames, and
 * its tests step the frames to see when it ends.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/WidgetsFixture.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/popup/panels/BasicRewardView.h"
#include "ui/popup/panels/InfoPanel.h"
#include "ui/popup/panels/InfoWithRequirementPanel.h"
#include "ui/popup/panels/NotFoundItemPanel.h"
#include "ui/popup/panels/ParameterNotFoundPanel.h"
#include "ui/popup/panels/ParameterPanel.h"
#include "ui/popup/panels/ParameterWithLevelPanel.h"
#include "ui/popup/panels/RequirementsPanel.h"
#include "ui/popup/panels/ResourceMovementAnimation.h"
#include "ui/tooltip/Tooltip.h"

namespace tobrins::ui::popup::panels {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using platform::numeric::BigInteger;
using tobrins::common::ChestVisualType;
using tobrins::common::RarityType;

// Its helpers read one property of a child found by path. The path has to name an existing child
// that carries the component asked for, because the lookup is not tested for null.
class PopupPanelsTest : public testsupport::WidgetsTest {
protected:
    static platform::ui::Color TextColour(const GameObject& root, const char* path) {
        return root.FindChild(path)->GetComponent<platform::ui::Text>()->GetColor();
    }
    static std::string Material(const GameObject& root, const char* path) {
        return root.FindChild(path)->GetComponent<platform::ui::Text>()->FontMaterial();
    }
    static platform::ui::Color ImageColour(const GameObject& root, const char* path) {
        return root.FindChild(path)->GetComponent<platform::ui::Image>()->GetColor();
    }
    // The channels are given as bytes and scaled to 0..1, so 178 becomes about 0.698. The divisor
    // has to be a float: integer division would turn all three into 0.
    static platform::ui::Color RareColour() { return {178 / 255.0f, 4 / 255.0f, 231 / 255.0f, 1.0f}; }
};

// A negative level shows 0; not found changes only the two labels, the values are still filled.
TEST_F(PopupPanelsTest, InfoPanelShowsLevelRarityAndDescription) {
    InfoPanel& panel = InfoPanel::Build(*canvas_, "Info");
    struct Case {
        bool notFound;
        std::int32_t level;
        const char* levelLabel;
        const char* rarityLabel;
        const char* shownLevel;
    };
    // The found cases come first, so the last one also shows that labels already set to their
    // normal wording are replaced.
    for (const Case& test : {Case{false, 4, "Level", "Rarity", "4"}, Case{false, -2, "Level", "Rarity", "0"},
                             Case{true, 3, "Not found", "Not found", "3"}}) {
        SCOPED_TRACE(test.level);
        panel.SetValue({test.notFound, test.level, RarityType::Rare, "Income"});
        EXPECT_EQ(Shown(panel.Owner(), "LevelLabel"), test.levelLabel);
        EXPECT_EQ(Shown(panel.Owner(), "RarityLabel"), test.rarityLabel);
        EXPECT_EQ(Shown(panel.Owner(), "Level"), test.shownLevel);
        EXPECT_EQ(Shown(panel.Owner(), "Rarity"), "Rare");
        // Checked for each case, so the rarity keeps its own colour even when the item was not
        // found.
        EXPECT_EQ(TextColour(panel.Owner(), "Rarity"), RareColour());
        EXPECT_EQ(Shown(panel.Owner(), "Description"), "Income");
    }
}

// Each requirement's background and texts take the met or the not-met style; an automated shaft
// counts as meeting both whatever the other flags say.
TEST_F(PopupPanelsTest, InfoWithRequirementStylesEachRequirement) {
    InfoWithRequirementPanel& panel = InfoWithRequirementPanel::Build(*canvas_, "Info");
    // Taken from the panel itself: the test checks which style was picked and does not pin down
    // the colours or materials of either.
    const auto& met = panel.RequirementMet;
    const auto& notMet = panel.RequirementNotMet;
    struct Case {
        bool automated;
        bool rarityMet;
        bool levelMet;
        bool levelStyleMet;
        bool rarityStyleMet;
    };
    // The two requirements are judged apart, so meeting one leaves the other in the not-met style.
    // The colour of the rarity value follows the raw level flag instead. In the third case, level
    // met and rarity not, the value is in the rare colour while its label has the not-met one. In
    // the last case the level flag is false, so the value takes the met style's colour although
    // the shaft is automated.
    for (const Case& test : {Case{false, false, false, false, false}, Case{false, true, false, false, true},
                             Case{false, false, true, true, false}, Case{true, false, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << test.automated << test.rarityMet << test.levelMet);
        InfoWithRequirementPanel::ViewData data;
        data.Level = 2;
        data.Rarity = RarityType::Rare;
        data.IsShaftAutomated = test.automated;
        data.IsRarityRequirementMet = test.rarityMet;
        data.IsLevelRequirementMet = test.levelMet;
        panel.SetValue(data);
        const auto& levelStyle = test.levelStyleMet ? met : notMet;
        const auto& rarityStyle = test.rarityStyleMet ? met : notMet;
        EXPECT_EQ(ImageColour(panel.Owner(), "LevelRequirement"), levelStyle.BackgroundColor);
        EXPECT_EQ(ImageColour(panel.Owner(), "RarityRequirement"), rarityStyle.BackgroundColor);
        EXPECT_EQ(TextColour(panel.Owner(), "LevelLabel"), levelStyle.TextColor);
        EXPECT_EQ(Material(panel.Owner(), "LevelLabel"), levelStyle.FontMaterial);
        EXPECT_EQ(TextColour(panel.Owner(), "RarityLabel"), rarityStyle.TextColor);
        EXPECT_EQ(Material(panel.Owner(), "Rarity"), rarityStyle.FontMaterial);
        // A met level gives the rarity its own colour back.
        EXPECT_EQ(TextColour(panel.Owner(), "Rarity"), test.levelMet ? RareColour() : rarityStyle.TextColor);
        // The same wording for all four cases: IsShaftAutomated changes styles, not this label.
        EXPECT_EQ(Shown(panel.Owner(), "LevelLabel"), "Level");
    }
    // IsShaftAutomation is a different flag from IsShaftAutomated above: this one swaps the
    // wording of the level label. The other fields stay at their defaults.
    InfoWithRequirementPanel::ViewData automation;
    automation.IsShaftAutomation = true;
    panel.SetValue(automation);
    EXPECT_EQ(Shown(panel.Owner(), "LevelLabel"), "Shaft level");
}

TEST_F(PopupPanelsTest, NotFoundItemPanelShowsThePartOfItsState) {
    NotFoundItemPanel& panel = NotFoundItemPanel::Build(*canvas_, "NotFound");
    // root is the parent of the other two parts, so a found item hides everything by switching off
    // that one object.
    struct Case {
        userdata::LockingState state;
        bool root;
        bool notFound;
        bool locked;
    };
    for (const Case& test : {Case{userdata::LockingState::Locked, true, false, true},
                             Case{userdata::LockingState::NotFound, true, true, false},
                             Case{userdata::LockingState::Found, false, false, false}}) {
        // The cast is there because an enum class does not convert to a number for printing by
        // itself.
        SCOPED_TRACE(static_cast<int>(test.state));
        panel.SetValue({test.state, 6, "item_rare_worker_limit_scroll"});
        EXPECT_EQ(Active(panel.Owner(), "NotFoundRoot"), test.root);
        EXPECT_EQ(Active(panel.Owner(), "NotFoundRoot/NotFoundPanel"), test.notFound);
        EXPECT_EQ(Active(panel.Owner(), "NotFoundRoot/LockedPanel"), test.locked);
    }
    // A level of 6 is shown as 7, so the value passed in is one below the level the player reads.
    // The last case switched the root off, which means both checks here read children that are
    // hidden but still filled.
    EXPECT_EQ(Shown(panel.Owner(), "NotFoundRoot/LockedPanel/LevelLabel"), "Opens at level 7");
    EXPECT_EQ(SpriteAt(panel.Owner(), "NotFoundRoot/NotFoundPanel/ScrollIcon"),
              "item_rare_worker_limit_scroll");
}

// At the top level there is no next value; a hidden current value takes the arrow with it.
TEST_F(PopupPanelsTest, ParameterPanelHidesWhatItsFlagsLeaveOut) {
    ParameterPanel& panel = ParameterPanel::Build(*canvas_, "Parameter");
    struct Case {
        bool maxLevel;
        bool hideCurrent;
        bool current;
        bool arrow;
        bool next;
    };
    // Three rules give the table: the current value shows unless its flag hides it, the next value
    // shows below the top level, and the arrow needs both of them. With maxLevel true and
    // hideCurrent false, the current value is on and the next one off, so the arrow is off too.
    for (const Case& test : {Case{false, false, true, true, true}, Case{true, false, true, false, false},
                             Case{false, true, false, false, true}, Case{true, true, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << test.maxLevel << test.hideCurrent);
        panel.SetValue({true, "Income", test.maxLevel, "10%", "12%", test.hideCurrent});
        EXPECT_TRUE(Active(panel.Owner(), "Root"));
        EXPECT_EQ(Shown(panel.Owner(), "Root/ParameterName"), "Income");
        EXPECT_EQ(Active(panel.Owner(), "Root/CurrentValue"), test.current);
        EXPECT_EQ(Active(panel.Owner(), "Root/Arrow"), test.arrow);
        EXPECT_EQ(Active(panel.Owner(), "Root/NextValue"), test.next);
    }
    // The last case hid both values, yet their texts are filled all the same.
    EXPECT_EQ(Shown(panel.Owner(), "Root/CurrentValue"), "10%");
    EXPECT_EQ(Shown(panel.Owner(), "Root/NextValue"), "12%");
    // The first flag switches the whole panel off through its root. The values are plain numbers
    // this time, so these fields take numbers as well as text.
    panel.SetValue({false, "Income", false, 1, 2, false});
    EXPECT_FALSE(Active(panel.Owner(), "Root"));
}

TEST_F(PopupPanelsTest, ParameterWithLevelShowsLevelsAndTheUpgradesReward) {
    ParameterWithLevelPanel& panel = ParameterWithLevelPanel::Build(*canvas_, "Parameter");
    ParameterWithLevelPanel::ViewData data;
    data.IsVisible = true;
    data.NameToken = "Income";
    data.CurrentValue = 5;
    data.NextValue = 6;
    data.CurrentLevel = 3;
    data.NextLevel = 4;
    data.IsRewardVisible = true;
    data.RewardIcon = "core_icon_resource_crystall";
    data.Reward = BigInteger(120);
    data.RewardType = UniversalRewardType::Crystal;
    panel.SetValue(data);
    // Levels appear exactly as they are passed, 3 as "3", unlike the locked label of
    // NotFoundItemPanel, which adds one.
    EXPECT_EQ(Shown(panel.Owner(), "Root/CurrentLevel"), "3");
    EXPECT_EQ(Shown(panel.Owner(), "Root/NextLevel"), "4");
    EXPECT_TRUE(Active(panel.Owner(), "Root/RewardRoot"));
    EXPECT_EQ(SpriteAt(panel.Owner(), "Root/RewardRoot/RewardIcon"), "core_icon_resource_crystall");
    EXPECT_EQ(Shown(panel.Owner(), "Root/RewardRoot/Reward"), "120");
    // Read again after the second fill below, so the tooltip component has to outlive a SetValue
    // and must not be built anew.
    const auto* tip =
        panel.Owner().FindChild("Root/RewardRoot")->GetComponentInChildren<tooltip::Tooltip>(true);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Resource(), UniversalRewardType::Crystal);

    // Without a reward the reward's parts keep what they showed.
    data.IsMaxLevel = true;
    // The icon and the type change together with the flag, so a panel that filled its hidden
    // reward would be caught: the old sprite and the old resource have to be there still.
    data.IsRewardVisible = false;
    data.RewardIcon = "game.header-panel.icon.gem";
    data.RewardType = UniversalRewardType::Gem;
    panel.SetValue(data);
    EXPECT_FALSE(Active(panel.Owner(), "Root/RewardRoot"));
    // This comes from IsMaxLevel and not from the hidden reward; NextLevel is still 4 in the data.
    EXPECT_FALSE(Active(panel.Owner(), "Root/NextLevel"));
    EXPECT_EQ(SpriteAt(panel.Owner(), "Root/RewardRoot/RewardIcon"), "core_icon_resource_crystall");
    EXPECT_EQ(tip->Resource(), UniversalRewardType::Crystal);
}

TEST_F(PopupPanelsTest, ParameterNotFoundAndRequirementsPanelsFillTheirParts) {
    ParameterNotFoundPanel& notFound = ParameterNotFoundPanel::Build(*canvas_, "NotFound");
    // The last value is a token: "Describe" is looked up and comes out as a localised text, while
    // "+20%" is shown as it was given.
    notFound.SetValue({true, "Income", 5, "+20%", "Describe"});
    EXPECT_TRUE(Active(notFound.Owner(), "Root"));
    EXPECT_EQ(Shown(notFound.Owner(), "Root/ParameterName"), "Income");
    EXPECT_EQ(Shown(notFound.Owner(), "Root/NextLevel"), "5");
    EXPECT_EQ(Shown(notFound.Owner(), "Root/NextValue"), "+20%");
    EXPECT_EQ(Shown(notFound.Owner(), "Root/NotFoundDescription"), "Described as ");

    RequirementsPanel& requirements = RequirementsPanel::Build(*canvas_, "Requirements");
    // IsVisible is not set for the first fill, and the root is still expected to be on, so the
    // data counts as visible unless it says otherwise.
    RequirementsPanel::ViewData data;
    data.Resource1 = {true,          "game.header-panel.icon.scroll", BigInteger(3),
                      BigInteger(5), UniversalRewardType::Scroll,     false};
    data.Resource2 = {true,          "core_icon_resource_crystall", BigInteger(9),
                      BigInteger(5), UniversalRewardType::Crystal,  true};
    requirements.SetValue(data);
    EXPECT_TRUE(Active(requirements.Owner(), "Root"));
    // The amount owned stands before the amount needed, and it is not capped: 9 of 5 stays "9/5".
    EXPECT_EQ(Shown(requirements.Owner(), "Root/Resource1/Text"), "3/5");
    EXPECT_EQ(Shown(requirements.Owner(), "Root/Resource2/Text"), "9/5");
    const auto tipOf = [&](const char* path) {
        return requirements.Owner().FindChild(path)->GetComponentInChildren<tooltip::Tooltip>(true);
    };
    // 3 of 5 falls short, so this tooltip tells where the resource comes from. The second resource
    // has 9 of 5 and is therefore only named, even though its wizard flag is set.
    EXPECT_EQ(tipOf("Root/Resource1")->Type(), tooltip::TooltipType::Source);
    EXPECT_EQ(tipOf("Root/Resource1")->Resource(), UniversalRewardType::Scroll);
    EXPECT_EQ(tipOf("Root/Resource2")->Type(), tooltip::TooltipType::Name);
    data.IsVisible = false;
    requirements.SetValue(data);
    EXPECT_FALSE(Active(requirements.Owner(), "Root"));
}

// Not enough of a wizard card tells where wizard cards come from, whatever the resource.
TEST_F(PopupPanelsTest, CostTooltipTellsTheNameOrTheSource) {
    RequirementsPanel& requirements = RequirementsPanel::Build(*canvas_, "Requirements");
    struct Case {
        std::int64_t current;
        bool wizard;
        tooltip::TooltipType type;
    };
    // Owning exactly what is needed is enough: 5 of 5 gives Name, 4 of 5 gives a source. The
    // wizard flag only decides which source is told, so it changes nothing while there is enough.
    for (const Case& test :
         {Case{5, false, tooltip::TooltipType::Name}, Case{5, true, tooltip::TooltipType::Name},
          Case{4, false, tooltip::TooltipType::Source},
          Case{4, true, tooltip::TooltipType::SourceWizardCard}}) {
        SCOPED_TRACE(testing::Message() << test.current << test.wizard);
        RequirementsPanel::ViewData data;
        data.Resource1 = {
            true,       "card", BigInteger(test.current), BigInteger(5), UniversalRewardType::SpecificCard,
            test.wizard};
        // Each resource has a visibility of its own, so a cost of a single resource leaves the
        // second slot off.
        data.Resource2.IsVisible = false;
        requirements.SetValue(data);
        const auto* tip =
            requirements.Owner().FindChild("Root/Resource1")->GetComponentInChildren<tooltip::Tooltip>(true);
        EXPECT_EQ(tip->Type(), test.type);
        EXPECT_FALSE(Active(requirements.Owner(), "Root/Resource2"));
    }
}

// Every kind of reward that has a look: its icon or its chest, and its amount as a number, a level
// or a duration.
TEST_F(PopupPanelsTest, BasicRewardViewShowsEveryKindOfReward) {
    BasicRewardView& view = BasicRewardView::Build(*canvas_, "Reward");
    struct Case {
        UniversalRewardType kind;
        // Handed in and expected back: the view has to show the sprite it is given.
        const char* sprite;
        std::int64_t value;
        const char* amount;
    };
    // The amount is written in three ways. Worker and Dynamite take it as a level, so 5 gives "Lv.
    // 5". TimePotion takes it as seconds, so 3600 gives " 1h", with a space in front. The other
    // kinds print the bare number.
    const std::vector<Case> cases{
        {UniversalRewardType::Gem, "game.header-panel.icon.gem", 250, "250"},
        {UniversalRewardType::Elixir, "main_elixir", 40, "40"},
        {UniversalRewardType::Jetton, "jettons-icon", 12, "12"},
        {UniversalRewardType::Worker, "worker_icon", 5, "Lv. 5"},
        {UniversalRewardType::Coin, "game.button.white.gold", 999, "999"},
        {UniversalRewardType::TimePotion, "time_potion_instant", 3600, " 1h"},
        {UniversalRewardType::RandomCard, "card_rarity_resource_icon_rare", 3, "3"},
        {UniversalRewardType::SpecificCard, "card_rarity_resource_icon_common", 2, "2"},
        {UniversalRewardType::Dynamite, "dynamiteIcon", 7, "Lv. 7"},
        {UniversalRewardType::MysteryPage, "resource_tome", 1, "1"},
        {UniversalRewardType::Crystal, "core_icon_resource_crystall", 30, "30"},
        {UniversalRewardType::RandomScroll, "game.header-panel.icon.scroll", 4, "4"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sprite);
        // The last two fields describe a chest and stay unset for the kinds in this table.
        view.SetValue({test.kind, BigInteger(test.value), "Coins", test.sprite, std::nullopt, ""});
        EXPECT_TRUE(Active(view.Owner(), "Icon"));
        EXPECT_EQ(SpriteAt(view.Owner(), "Icon"), test.sprite);
        EXPECT_TRUE(Active(view.Owner(), "AmountRoot"));
        EXPECT_FALSE(Active(view.Owner(), "ChestRoot"));
        EXPECT_FALSE(Active(view.Owner(), "InfoButton"));
        EXPECT_EQ(Shown(view.Owner(), "AmountRoot/Amount"), test.amount);
        EXPECT_EQ(Shown(view.Owner(), "Label"), "Coins");
    }

    // The view that has just shown an icon now has to turn into a chest. The amount of 1 is passed
    // but stays hidden, and the info button appears only now.
    view.SetValue(
        {UniversalRewardType::Chest, BigInteger(1), "Title", "", ChestVisualType::Silver, "chest_silver_2"});
    EXPECT_FALSE(Active(view.Owner(), "Icon"));
    EXPECT_FALSE(Active(view.Owner(), "AmountRoot"));
    EXPECT_TRUE(Active(view.Owner(), "ChestRoot"));
    EXPECT_TRUE(Active(view.Owner(), "InfoButton"));
    const auto* chest = view.Owner().FindChild("ChestRoot/Chest")->GetComponent<common::ChestThirdDRender>();
    EXPECT_EQ(chest->ChestVisualType(), ChestVisualType::Silver);
    // Storing the look is not enough; a chest view has to exist for it as well.
    EXPECT_NE(chest->ChestView(), nullptr);

    // A kind with no look of its own shows no icon but still its amount.
    view.SetValue({UniversalRewardType::Scroll, BigInteger(2), "Coins", "", std::nullopt, ""});
    // Coming right after the chest, this also shows that the amount is switched on again.
    EXPECT_FALSE(Active(view.Owner(), "Icon"));
    EXPECT_TRUE(Active(view.Owner(), "AmountRoot"));
    EXPECT_EQ(Shown(view.Owner(), "AmountRoot/Amount"), "2");
}

// The info button names the chest that is shown now.
TEST_F(PopupPanelsTest, BasicRewardInfoButtonYieldsTheShownChestsId) {
    BasicRewardView& view = BasicRewardView::Build(*canvas_, "Reward");
    std::vector<std::string> asked;
    // Subscribed before a chest is set and kept for both presses. The handle is declared after the
    // list the listener writes to, so it is destroyed first.
    auto subscription =
        view.InfoButtonClicked().Subscribe([&](const std::string& id) { asked.push_back(id); });
    auto* button = view.Owner().FindChild("InfoButton")->GetComponent<platform::ui::Button>();
    view.SetValue({UniversalRewardType::Chest, BigInteger(1), "", "", ChestVisualType::Wooden, "chest_a"});
    button->Press();
    // The same view gets another chest between the two presses; an id remembered from the first
    // fill would give chest_a twice.
    view.SetValue({UniversalRewardType::Chest, BigInteger(1), "", "", ChestVisualType::Royal, "chest_b"});
    button->Press();
    EXPECT_EQ(asked, (std::vector<std::string>{"chest_a", "chest_b"}));
}

// The flight ends only once both the move and the played state are over; the counter is hidden
// again at its end.
TEST_F(PopupPanelsTest, ResourceFlightEndsWhenTheMoveAndTheAnimationAreOver) {
    ResourceMovementAnimation& flight = ResourceMovementAnimation::Build(*canvas_, "Flight");
    const platform::engine::Vector3 start{100.0f, 200.0f, 0.0f};
    const platform::engine::Vector3 target{400.0f, 900.0f, 0.0f};
    // The call itself switches the object on, writes the count and places it at the start; the
    // three checks below run before a frame has passed.
    platform::task::Task<> flying = flight.PlayResourceMovementAnimation("Hammers", 3, start, target);
    EXPECT_TRUE(flight.Owner().ActiveSelf());
    EXPECT_EQ(Shown(flight.Owner(), "Count"), "3");
    EXPECT_EQ(flight.Owner().GetTransform().Position(), start);
    // 30 frames fall inside the flight, and the 70 run in all lie past its end. Both numbers
    // depend on how long the move and the animation last, so a longer flight needs more frames
    // here.
    RunFrames(30);
    EXPECT_FALSE(flying.IsCompleted());
    RunFrames(40);
    EXPECT_TRUE(flying.IsCompleted());
    EXPECT_FALSE(flight.Owner().ActiveSelf());
    // Read after the object was switched off: it stays where the flight ended, and the small
    // tolerance allows for rounding along the way.
    const platform::engine::Vector3 end = flight.Owner().GetTransform().Position();
    EXPECT_NEAR(end.x, target.x, 0.01f);
    EXPECT_NEAR(end.y, target.y, 0.01f);

    // A second flight, cut short by the popup going away.
    platform::task::Task<> second = flight.PlayResourceMovementAnimation("Jettons", 8, start, target);
    RunFrames(5);
    // Destroying the object in mid-flight has to end the task as well, or a caller awaiting it
    // would wait for good. The flight reference must not be used from here on.
    platform::engine::Destroy(flight.Owner());
    RunFrames(2);
    EXPECT_TRUE(second.IsCompleted());
}

// Without the animation's completion event the flight does not end on the move alone.
TEST_F(PopupPanelsTest, ResourceFlightWaitsForTheAnimationsEvent) {
    platform::engine::animation::AnimatorController silent = ResourceMovementAnimation::DefaultController();
    // Taken by reference, since the events have to go from the controller's own clips and not from
    // copies of them.
    for (auto& clip : silent.clips) {
        clip.events.clear();
    }
    GameObject& root = canvas_->CreateChild("Flight");
    // Added directly and not through Build, so that the component gets the controller without
    // events.
    auto& flight = root.AddComponent<ResourceMovementAnimation>(silent);
    platform::task::Task<> flying =
        flight.PlayResourceMovementAnimation("Hammers", 1, {}, {10.0f, 10.0f, 0.0f});
    // Far more than the 70 frames that completed the flight in the test above, so the move is long
    // over and only the missing event holds the task back.
    RunFrames(120);
    EXPECT_FALSE(flying.IsCompleted());
    // Called by hand in place of the clip's event; the task has to finish within one more frame.
    flight.OnAnimationComplete();
    RunFrames(1);
    EXPECT_TRUE(flying.IsCompleted());
}

}  // namespace
}  // namespace tobrins::ui::popup::panels
