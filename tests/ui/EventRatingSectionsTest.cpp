/*
 * Checks the parts of the rating window one at a time: the crowns tab, the keys tab, a bracket's
 * row, the player's row, the description and a key element. A test makes a view under the canvas,
 * feeds it plain data, then reads texts, sprites and active flags back by child path. Small
 * builders supply brackets and key rows, and helpers turn a section's children into a list of
 * names that can be compared at once. Tests that initialise a section twice rely on replaced rows
 * counting as destroyed immediately, but run a frame before counting children, because destroyed
 * rows may stay in the list until then.
 */
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ChestConfig.h"
#include "events/EventPlacementData.h"
#include "events/EventRewardsForKeyData.h"
#include "events/EventState.h"
#include "events/RatingData.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/WidgetsFixture.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/tooltip/TooltipTransform.h"
#include "ui/window/events/CrownElement.h"
#include "ui/window/events/DivisionNumber.h"
#include "ui/window/events/EventKeysRewardSection.h"
#include "ui/window/events/EventNoInternet.h"
#include "ui/window/events/EventRatingCrownsRewardSection.h"
#include "ui/window/events/EventRatingCurrentPlacement.h"
#include "ui/window/events/EventRatingLeaderData.h"
#include "ui/window/events/EventRatingPlacement.h"
#include "ui/window/events/EventRatingRewardElement.h"
#include "ui/window/events/EventRatingStateData.h"
#include "ui/window/events/KeyMultiEventContainer.h"
#include "ui/window/events/KeyRewardElement.h"
#include "ui/window/events/RatingSectionTooltip.h"

namespace tobrins::ui::window::events {
namespace {

using platform::engine::GameObject;
using tobrins::config::EventRewardType;
using tobrins::config::UniversalRewardType;
using tobrins::events::EventPlacementData;
using tobrins::events::EventRewardsForKeyData;
using tobrins::events::EventState;
using tobrins::events::RatingState;

// The key identifies the sprite in the checks; no picture is loaded here.
platform::assets::Sprite RatingTestSprite(const std::string& key) {
    platform::assets::Sprite sprite;
    sprite.key = key;
    sprite.width = 64.0f;
    return sprite;
}

// The id is what an info press reports and the type is what the 3D render shows, so a test can
// check the two separately.
config::ChestConfig RatingTestChest(const std::string& id, tobrins::common::ChestVisualType type) {
    config::ChestConfig chest;
    chest.Id = id;
    chest.Type = type;
    return chest;
}

class EventRatingSectionsTest : public testsupport::WidgetsTest {
protected:
    // In the crowns tips {1} is the number of crowns, while {0} is expected to add no visible
    // text: "{0}{1} to go up" with 40 reads "40 to go up".
    EventRatingSectionsTest() {
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "EventRatingWindowNew_DescriptionRating;Climb the rating\n"
            "EventRatingWindowNew_DescriptionRatingMastery;Magic adds {0}%\n"
            "EventRatingNew_NotCompleted;\"{0}Not complete, {1} to go up\"\n"
            "EventRatingNew_AscendTip;{0}{1} to go up\n"
            "EventRatingNew_DescendTip;{0}{1} ahead\n"
            "EventRating_NoInternet;No internet\n"
            "EventRating_ServerError;Server error\n"
            "EventRating_YourPlace;Place {0}\n"
            "EventRating_KeysCollected;Collected\n"
            "EventRating_Level;Level {0}\n",
            "en");
    }

    // Views made from their templates are active copies under the canvas, as the window makes them.
    template <typename View>
    View& Make(const char* name) {
        // Nothing is removed here, so a loop that calls this per case gathers its views on the
        // canvas. Checks therefore start from the returned view and not from the canvas.
        return View::Build(*canvas_, name);
    }

    // The brackets 1, 2, 3, 10 and 50; the first pays gems and a chest, the others gems.
    static std::vector<EventRatingLeaderData> Brackets() {
        std::vector<EventRatingLeaderData> brackets;
        // Each number is the last place of its bracket. The first place follows from the bracket
        // before, so 10 after 3 covers places 4 to 10, and 50 covers 11 to 50.
        for (const std::int32_t placement : {1, 2, 3, 10, 50}) {
            EventRatingLeaderData bracket;
            bracket.Placement = placement;
            // The key ends in the bracket's last place, which lets a test work out the expected
            // sprite from the shown range.
            bracket.PlacementIcon = RatingTestSprite("EventPlacement_Small_" + std::to_string(placement));
            EventRatingLeaderRewardData gems;
            gems.Type = EventRewardType::Gem;
            // Integer division, so the amounts are 1000, 500, 333, 100 and 20.
            gems.Label = std::to_string(1000 / placement);
            gems.Sprite = RatingTestSprite("game.header-panel.icon.gem");
            bracket.Rewards.push_back(gems);
            // Only the first bracket gets a second reward, which puts a resource and a chest side
            // by side in its slots.
            if (placement == 1) {
                EventRatingLeaderRewardData chest;
                chest.Type = EventRewardType::Chest;
                chest.Label = "ChestNameGolden";
                chest.ChestConfig = RatingTestChest("event_gold", tobrins::common::ChestVisualType::Golden);
                bracket.Rewards.push_back(chest);
            }
            brackets.push_back(bracket);
        }
        return brackets;
    }

    // The rows under a section's rows' parent that are not on their way out.
    static std::vector<GameObject*> LiveRows(const GameObject* parent) {
        // A null parent gives an empty list. Destroyed children are skipped because they can still
        // be listed until a frame has run.
        std::vector<GameObject*> rows;
        if (parent != nullptr) {
            for (GameObject* child : parent->Children()) {
                if (!child->IsDestroyed()) {
                    rows.push_back(child);
                }
            }
        }
        return rows;
    }

    // Names a row by the component it carries. The player's row is tested before the plain bracket
    // because it has a bracket placement embedded in it. A row of no known kind gives "?", which
    // fails the comparison with the expected list.
    static std::string RowKind(const GameObject& row) {
        if (row.GetComponent<EventRatingCurrentPlacement>() != nullptr) {
            return "current";
        }
        if (row.GetComponent<EventRatingPlacement>() != nullptr) {
            return "bracket";
        }
        if (row.GetComponent<RatingSectionTooltip>() != nullptr) {
            // A switched-off row still takes its place in the list, under its own name, so a test
            // can tell hidden from absent.
            return row.ActiveSelf() ? "description" : "hidden description";
        }
        if (row.GetComponent<DivisionNumber>() != nullptr) {
            return row.ActiveSelf() ? "division" : "hidden division";
        }
        if (row.GetComponent<EventNoInternet>() != nullptr) {
            return "error";
        }
        if (row.GetComponent<CrownElement>() != nullptr) {
            return "crowns";
        }
        return "?";
    }

    static std::vector<std::string> RowKinds(const EventRatingCrownsRewardSection& section) {
        std::vector<std::string> kinds;
        for (const GameObject* row : LiveRows(section.RowsRoot())) {
            kinds.push_back(RowKind(*row));
        }
        return kinds;
    }

    // Derives everything from the key count: 6 keys give the label "60", the amount 60 and, for a
    // chest, the id "key_chest_6". The reward icon is the elixir one for all types, so a test on
    // gems expects that icon too.
    static EventRewardsForKeyData KeyRow(std::int32_t level, std::int32_t keys, bool reached,
                                         EventRewardType type = EventRewardType::Elixir) {
        EventRewardsForKeyData row;
        row.Level = level;
        row.KeyCount = keys;
        row.IsReached = reached;
        row.Type = type;
        row.Label = std::to_string(keys * 10);
        row.RewardIcon = RatingTestSprite("main_elixir");
        row.KeyIcon = RatingTestSprite("event_key");
        row.RewardAmount = keys * 10;
        // Only chest rows carry a chest config; for the others the field keeps its default.
        if (type == EventRewardType::Chest) {
            row.ChestConfig =
                RatingTestChest("key_chest_" + std::to_string(keys), tobrins::common::ChestVisualType::Iron);
        }
        return row;
    }
};

// The player's standing, the event state and what the crowns tab then shows.
struct CrownsCase {
    const char* name;
    RatingState state;
    // The player's exact place, for example 7, as opposed to the bracket's last place, which is
    // held in placement.
    std::int32_t place;
    // Empty when the player has not been placed, in which case no current row is expected even if
    // the rating is ready.
    std::optional<EventPlacementData> placement;
    EventState eventState;
    // An empty code hides the division row but does not remove it.
    std::string division;
    std::vector<std::string> rows;
    // The index among the brackets of the player's row, or -1.
    int currentBracket;
    bool tooltipShown;
    // Compared only when tooltipShown is true.
    std::string tooltip;
};

// Draws the tab for many combinations of rating state, placement, event state and division code.
// An error state replaces the brackets with two rows, while the other states show all five
// brackets and differ in whether one of them is the player's.
TEST_F(EventRatingSectionsTest, TheCrownsTabShowsWhatTheRatingStateAllows) {
    // After the bracket come the crowns needed to go up and then the lead over those behind, with
    // "--" where there is no number. The first flag is false for a placement that is not complete.
    const EventPlacementData middle{10, "40", "--", true, false};
    const EventPlacementData topAlone{1, "--", "--", true, true};
    const EventPlacementData topAhead{1, "--", "15", true, false};
    const EventPlacementData notComplete{3, "25", "9", false, false};
    // Has the same two flags as topAlone, yet a tooltip is expected, because this bracket is not
    // the top one and there are 70 crowns left to go up.
    const EventPlacementData lastButNotFirst{50, "70", "--", true, true};
    // The description, the division code and the five brackets.
    const auto withoutCurrent = [](const std::string& division) {
        std::vector<std::string> rows{"description", division};
        rows.insert(rows.end(), 5, "bracket");
        return rows;
    };
    const std::vector<std::string> errorRows{"error", "crowns"};
    const auto withCurrent = [&withoutCurrent](int index, const std::string& division) {
        std::vector<std::string> rows = withoutCurrent(division);
        // Skips the description and the division, so bracket 3 is row 5. The entry is replaced and
        // not inserted: the player's row stands in for the bracket's plain row.
        rows[static_cast<std::size_t>(2 + index)] = "current";
        return rows;
    };
    // The bracket follows from the placement data: 10 is index 3 and 50 is index 4. NotActive and
    // Undefined are given a placement as well and must still show no current row. Low level keeps
    // the player's row but hides the division.
    const std::vector<CrownsCase> cases{
        {"ready in 4-10", RatingState::Ok, 7, middle, EventState::ReadyToPlay, "V-DES-3-2-v0",
         withCurrent(3, "division"), 3, true, "40 to go up"},
        {"alone at the top", RatingState::Ok, 1, topAlone, EventState::ReadyToPlay, "V-DES-3-2-v0",
         withCurrent(0, "division"), 0, false, ""},
        {"ahead at the top", RatingState::Ok, 1, topAhead, EventState::ClaimRewards, "V-DES-3-2-v0",
         withCurrent(0, "division"), 0, true, "15 ahead"},
        {"last but not first", RatingState::Ok, 44, lastButNotFirst, EventState::ReadyToPlay, "D",
         withCurrent(4, "division"), 4, true, "70 to go up"},
        {"not ready", RatingState::NotReady, 3, notComplete, EventState::ReadyToPlay, "D",
         withCurrent(2, "division"), 2, true, "Not complete, 25 to go up"},
        {"not active", RatingState::NotActive, 0, middle, EventState::ReadyToPlay, "D",
         withoutCurrent("division"), -1, false, ""},
        {"undefined", RatingState::Undefined, 0, middle, EventState::ComingSoon, "D",
         withoutCurrent("division"), -1, false, ""},
        {"ready but not placed", RatingState::Ok, 7, std::nullopt, EventState::ReadyToPlay, "D",
         withoutCurrent("division"), -1, false, ""},
        {"low level", RatingState::Ok, 7, middle, EventState::EventActiveButPlayerLevelIsLow, "D",
         withCurrent(3, "hidden division"), 3, true, "40 to go up"},
        {"no events", RatingState::NotActive, 0, std::nullopt, EventState::NoAvailableEvents, "D",
         withoutCurrent("hidden division"), -1, false, ""},
        {"no division code", RatingState::Ok, 7, middle, EventState::ReadyToPlay, "",
         withCurrent(3, "hidden division"), 3, true, "40 to go up"},
        {"no internet", RatingState::NoInternet, 7, middle, EventState::ClaimRewards, "D", errorRows, -1,
         false, ""},
        {"server error", RatingState::ServerError, 7, middle, EventState::ReadyToPlay, "D", errorRows, -1,
         false, ""},
    };

    for (const CrownsCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& section = Make<EventRatingCrownsRewardSection>(c.name);
        EventRatingStateData current;
        current.Rating = {c.state, c.place};
        current.Placement = c.placement;
        current.Crowns = "1.2K";
        // A fresh section is used for each case, so no rows are left over from the one before. The
        // bonus of zero keeps the description on its plain text.
        section.Initialize(Brackets(), current, 0.0f, c.eventState, c.division);

        EXPECT_EQ(RowKinds(section), c.rows);
        const std::vector<GameObject*> rows = LiveRows(section.RowsRoot());
        if (c.rows.front() == "error") {
            // An error leaves no brackets behind, not even as references, but the player's crowns
            // are still shown below the message.
            EXPECT_TRUE(section.RatingPlacements().empty());
            EXPECT_EQ(section.CurrentPlacement(), nullptr);
            EXPECT_EQ(Shown(*rows[0], "Text"),
                      c.state == RatingState::NoInternet ? "No internet" : "Server error");
            EXPECT_EQ(Shown(*rows[1], "Text"), "1.2K");
            continue;
        }

        EXPECT_EQ(Shown(*rows[0], "Text"), "Climb the rating");
        // The text is checked for hidden division rows too, so the code is written whether or not
        // the row is visible.
        EXPECT_EQ(Shown(*rows[1], "Text"), c.division);
        // Every bracket row takes its place in order, the player's embedded one included.
        ASSERT_EQ(section.RatingPlacements().size(), 5u);
        // A bracket of one place shows a single number. A wider one starts right after the bracket
        // before it: 3 + 1 gives "4-10" and 10 + 1 gives "11-50".
        const std::vector<std::string> places{"1", "2", "3", "4-10", "11-50"};
        for (std::size_t i = 0; i < places.size(); ++i) {
            const EventRatingPlacement* placement = section.RatingPlacements()[i].Get();
            ASSERT_NE(placement, nullptr);
            EXPECT_EQ(Shown(placement->Owner(), "PlacementText"), places[i]);
            // Takes the part after the dash: "4-10" gives "10". For "1" find returns npos, and
            // npos + 1 wraps to 0, so the whole string is used.
            EXPECT_EQ(SpriteAt(placement->Owner(), "PlacementImage"),
                      "EventPlacement_Small_" + places[i].substr(places[i].find('-') + 1));
        }

        EventRatingCurrentPlacement* own = section.CurrentPlacement();
        // No player's row is expected, and the own row's texts below cannot be read.
        if (c.currentBracket < 0) {
            EXPECT_EQ(own, nullptr);
            continue;
        }
        ASSERT_NE(own, nullptr);
        // Must be the same object as the entry in the list, not a copy: the player's row wraps the
        // bracket that RatingPlacements() reports.
        EXPECT_EQ(own->Placement(),
                  section.RatingPlacements()[static_cast<std::size_t>(c.currentBracket)].Get());
        EXPECT_TRUE(Active(own->Owner(), "Holder"));
        // Shows the exact place, so a player at 7 reads "Place 7" although the bracket is "4-10".
        EXPECT_EQ(Shown(own->Owner(), "Holder/PlaceText"), "Place " + std::to_string(c.place));
        EXPECT_EQ(Shown(own->Owner(), "Holder/CrownsText"), "1.2K");
        // Only topAlone hides the tooltip here: it is first and has no number in either direction.
        EXPECT_EQ(Active(own->Owner(), "Tooltip"), c.tooltipShown);
        if (c.tooltipShown) {
            EXPECT_EQ(Shown(own->Owner(), "Tooltip/Text"), c.tooltip);
        }
    }
}

// Complete placements take the lead in bracket 1 and the crowns to go up elsewhere: with "30" and
// "12", bracket 1 reads "12 ahead" and bracket 2 reads "30 to go up".
TEST_F(EventRatingSectionsTest, TheTooltipTextFollowsTheRankingAndThePlacement) {
    struct Case {
        EventPlacementData placement;
        std::string token;
        std::string shown;
    };
    const std::vector<Case> cases{
        {{1, "30", "12", true, false}, "EventRatingNew_DescendTip", "12 ahead"},
        {{2, "30", "12", true, false}, "EventRatingNew_AscendTip", "30 to go up"},
        // Not complete: the crowns still follow the bracket, the descend ones in the top bracket.
        {{1, "30", "12", false, false}, "EventRatingNew_NotCompleted", "Not complete, 12 to go up"},
        {{10, "5", "--", false, true}, "EventRatingNew_NotCompleted", "Not complete, 5 to go up"},
    };
    // One row serves all the cases, so every SetTooltip call has to replace what the last one
    // wrote.
    auto& row = Make<EventRatingCurrentPlacement>("Current");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token + " " + std::to_string(c.placement.Placement));
        row.SetTooltip(c.placement);
        // The token shows which sentence was chosen, the text which number went into it; two cases
        // share a token and differ only in the number.
        EXPECT_EQ(row.Owner().FindChild("Tooltip/Text")->GetComponent<tobrins::common::UILocale>()->Token,
                  c.token);
        EXPECT_EQ(Shown(row.Owner(), "Tooltip/Text"), c.shown);
    }
}

TEST_F(EventRatingSectionsTest, TheDescriptionNamesTheMagicBonusOnlyWhenThereIsOne) {
    struct Case {
        float bonus;
        std::string shown;
    };
    // The bonus is a fraction shown as a whole percentage: 0.25 gives 25, and 0.125, which is 12.5
    // percent, shows as 12. Zero and negative values both fall back to the plain description.
    const std::vector<Case> cases{{0.0f, "Climb the rating"},
                                  {0.25f, "Magic adds 25%"},
                                  {0.125f, "Magic adds 12%"},
                                  {-0.5f, "Climb the rating"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        auto& description = Make<RatingSectionTooltip>("Description");
        description.Initialize(c.bonus);
        EXPECT_EQ(Shown(description.Owner(), "Text"), c.shown);
    }
}

TEST_F(EventRatingSectionsTest, ABracketShowsResourcesAndChestsInTheirSlotsAndAsksForTheChestsContents) {
    auto& section = Make<EventRatingCrownsRewardSection>("Crowns");
    EventRatingStateData current;
    current.Rating = {RatingState::NotActive, 0};
    std::vector<EventRatingLeaderData> brackets = Brackets();
    // Takes the picture from the second bracket alone, so its neighbours show that hiding works
    // row by row.
    brackets[1].PlacementIcon.reset();
    section.Initialize(brackets, current, 0.0f, EventState::ReadyToPlay, "D");

    const EventRatingPlacement& top = *section.RatingPlacements()[0].Get();
    const auto slots = top.Rewards();
    // Asserted before the slots are indexed. The number of slots is fixed and does not depend on
    // how many rewards the bracket has.
    ASSERT_EQ(slots.size(), EventRatingPlacement::DefaultRewardSlots);
    GameObject& gems = slots[0]->Owner();
    GameObject& chest = slots[1]->Owner();
    EXPECT_TRUE(gems.ActiveSelf());
    EXPECT_TRUE(chest.ActiveSelf());
    // Two rewards fill slots 0 and 1; the rest exist but must be switched off.
    for (std::size_t unused = 2; unused < slots.size(); ++unused) {
        EXPECT_FALSE(slots[unused]->Owner().ActiveSelf());
    }

    // A resource: its picture with its amount and a tooltip of its kind, no chest and no info button.
    EXPECT_TRUE(Active(gems, "Image"));
    EXPECT_EQ(SpriteAt(gems, "Image"), "game.header-panel.icon.gem");
    // The amount is 1000 / 1 from Brackets().
    EXPECT_EQ(Shown(gems, "Text"), "1000");
    EXPECT_FALSE(Active(gems, "ChestImage"));
    EXPECT_FALSE(Active(gems, "InfoButton"));
    const auto* gemTooltip = gems.FindChild("Image")->GetComponent<tooltip::TooltipTransform>();
    EXPECT_EQ(gemTooltip->Resource(), UniversalRewardType::Gem);
    EXPECT_TRUE(gemTooltip->IsTooltipEnabled());

    // A chest: its look in the 3D render, no amount, no tooltip, and its id on an info press.
    EXPECT_FALSE(Active(chest, "Image"));
    EXPECT_TRUE(Active(chest, "ChestImage"));
    EXPECT_EQ(chest.FindChild("ChestImage")
                  ->GetComponentInChildren<common::ChestThirdDRender>(true)
                  ->ChestVisualType(),
              tobrins::common::ChestVisualType::Golden);
    // The bracket's chest label is set in the data, but the slot's amount text stays empty.
    EXPECT_EQ(Shown(chest, "Text"), "");
    EXPECT_FALSE(chest.FindChild("Image")->GetComponent<tooltip::TooltipTransform>()->IsTooltipEnabled());
    ASSERT_TRUE(Active(chest, "InfoButton"));
    std::vector<std::string> asked;
    auto subscription =
        slots[1]->ChestInfoClickStream().Subscribe([&](const std::string& id) { asked.push_back(id); });
    // Subscribed before the press and read straight after it, with no frame in between, so the id
    // has to arrive during Press().
    chest.FindChild("InfoButton")->GetComponent<platform::ui::Button>()->Press();
    EXPECT_EQ(asked, std::vector<std::string>{"event_gold"});

    // A bracket without a place picture hides it.
    EXPECT_FALSE(Active(section.RatingPlacements()[1]->Owner(), "PlacementImage"));
    // The third bracket kept its picture and still shows it.
    EXPECT_TRUE(Active(section.RatingPlacements()[2]->Owner(), "PlacementImage"));
}

// Draws one section three times: with the player at the top, with a server error and back online.
// It checks that each draw removes the rows of the one before and drops their subscribers.
TEST_F(EventRatingSectionsTest, ARenderRebuildsTheRowsAndTheOldRowsStopAskingForChests) {
    auto& section = Make<EventRatingCrownsRewardSection>("Crowns");
    EventRatingStateData current;
    current.Rating = {RatingState::Ok, 1};
    current.Placement = EventPlacementData{1, "--", "15", true, false};
    section.Initialize(Brackets(), current, 0.0f, EventState::ReadyToPlay, "D");
    // A plain pointer, used only while the first draw's rows exist; it must not be followed after
    // the next Initialize.
    EventRatingRewardElement* oldChest = section.RatingPlacements()[0]->Rewards()[1].Get();
    ASSERT_NE(oldChest, nullptr);
    // What a subscriber holds is let go once its row is gone.
    const auto held = std::make_shared<int>(0);
    // The lambda's copy raises the count on held to two. The count can return to one only when the
    // lambda itself has been destroyed.
    auto subscription = oldChest->ChestInfoClickStream().Subscribe([held](const std::string&) {});
    // A reference object rather than a pointer, because it can be asked later whether its
    // component still exists.
    const platform::ui::ComponentRef<EventRatingCurrentPlacement> oldCurrent(section.CurrentPlacement());

    // The player has fallen behind and the server is gone: only the error is left.
    current.Rating = {RatingState::ServerError, 1};
    section.Initialize(Brackets(), current, 0.0f, EventState::ReadyToPlay, "D");
    // Compared before a frame has run, so it relies on RowKinds leaving out destroyed rows.
    EXPECT_EQ(RowKinds(section), (std::vector<std::string>{"error", "crowns"}));
    EXPECT_FALSE(oldCurrent);
    EXPECT_EQ(section.CurrentPlacement(), nullptr);
    // Removed rows may stay in the child list until a frame has passed, so the raw count is taken
    // after one.
    RunFrames(1);
    EXPECT_EQ(section.RowsRoot()->Children().size(), 2u);
    // The subscription variable is still in scope here, so the lambda was released by the row
    // going away and not by the end of the subscription.
    EXPECT_EQ(held.use_count(), 1);

    // Back online the brackets come back as new rows.
    current.Rating = {RatingState::Ok, 4};
    // Place 4 lies in the bracket that ends at 10, index 3, which is row 5 after the description
    // and the division.
    current.Placement = EventPlacementData{10, "20", "--", true, false};
    section.Initialize(Brackets(), current, 0.0f, EventState::ReadyToPlay, "D");
    RunFrames(1);
    EXPECT_EQ(RowKinds(section), (std::vector<std::string>{"description", "division", "bracket", "bracket",
                                                           "bracket", "current", "bracket"}));
    // Two leading rows and five brackets. This counts raw children, so it would also notice the
    // error rows if they had stayed.
    EXPECT_EQ(section.RowsRoot()->Children().size(), 7u);
}

TEST_F(EventRatingSectionsTest, ABracketWithMoreRewardsThanSlotsShowsWhatFitsAndSaysSo) {
    auto& section = Make<EventRatingCrownsRewardSection>("Crowns");
    std::vector<EventRatingLeaderData> brackets = Brackets();
    // Copied out first: push_back may move the vector's storage, and a reference into it would
    // then dangle.
    const EventRatingLeaderRewardData gems = brackets[0].Rewards[0];
    // The bracket starts with two rewards. The comparison includes equality, so the loop ends with
    // exactly one more reward than there are slots.
    while (brackets[0].Rewards.size() <= EventRatingPlacement::DefaultRewardSlots) {
        brackets[0].Rewards.push_back(gems);
    }
    EventRatingStateData current;
    current.Rating = {RatingState::NotActive, 0};
    section.Initialize(brackets, current, 0.0f, EventState::ReadyToPlay, "D");

    // The surplus must be reported as an error, not dropped silently.
    EXPECT_TRUE(log_.Contains("reward slots", platform::log::LogLevel::Error));
    for (const auto& slot : section.RatingPlacements()[0]->Rewards()) {
        EXPECT_TRUE(slot->Owner().ActiveSelf());
    }
    // One overfull bracket must not stop the others from being drawn.
    EXPECT_EQ(section.RatingPlacements().size(), 5u);
}

TEST_F(EventRatingSectionsTest, TheFirstShowScrollsThePlayersBracketIntoView) {
    auto& section = Make<EventRatingCrownsRewardSection>("Crowns");
    std::vector<EventRatingLeaderData> brackets;
    // Thirty brackets of one place each make a long list, and place 28 lies near its end, so the
    // content has to move for the player's row to be seen.
    for (std::int32_t placement = 1; placement <= 30; ++placement) {
        EventRatingLeaderData bracket;
        bracket.Placement = placement;
        brackets.push_back(bracket);
    }
    EventRatingStateData current;
    current.Rating = {RatingState::Ok, 28};
    current.Placement = EventPlacementData{28, "3", "--", true, false};
    section.Initialize(brackets, current, 0.0f, EventState::ReadyToPlay, "D");
    auto& content = platform::ui::RectTransform::Of(*section.RowsRoot());
    // Read before any frame runs. The scroll is expected during the following frames, since layout
    // has to place the rows first.
    const float before = content.AnchoredPosition().y;
    RunFrames(3);
    // The content's y grows as the list scrolls down. The margin of 100 asks for a real scroll and
    // leaves the exact position open.
    EXPECT_GT(content.AnchoredPosition().y, before + 100.0f);
}

// A key row's kind and progress and what its element then shows.
struct KeyElementCase {
    const char* name;
    // Decides between the chest container and the reward image; reached decides the background and
    // whether the amount or the mark is shown. The cases check that a chest looks right in both
    // progress states.
    EventRewardType type;
    bool reached;
};

TEST_F(EventRatingSectionsTest, AKeyElementMarksReachedStepsAndShowsItsReward) {
    const std::vector<KeyElementCase> cases{
        {"elixir below the threshold", EventRewardType::Elixir, false},
        {"gems reached", EventRewardType::Gem, true},
        {"chest below the threshold", EventRewardType::Chest, false},
        {"chest reached", EventRewardType::Chest, true},
    };
    for (const KeyElementCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& element = Make<KeyRewardElement>(c.name);
        // Six keys give an amount of "6" and a reward of "60".
        const EventRewardsForKeyData row = KeyRow(1, 6, c.reached, c.type);
        // Only hands over the row. The checks wait for the frame below, in which the element
        // starts.
        element.Initialize(row);
        std::vector<std::string> asked;
        auto subscription =
            element.InfoButtonClickStream().Subscribe([&](const std::string& id) { asked.push_back(id); });
        // It draws when it starts.
        RunFrames(1);
        const GameObject& view = element.Owner();

        EXPECT_EQ(SpriteAt(view, "KeyImage"), "event_key");
        EXPECT_EQ(Active(view, "RegularBackground"), !c.reached);
        EXPECT_EQ(Active(view, "HighlightedBackground"), c.reached);
        EXPECT_EQ(Active(view, "AmountContainer"), !c.reached);
        EXPECT_EQ(Active(view, "ReachedMark"), c.reached);
        // The amount is read only when its container is showing; a reached step shows the mark in
        // its place.
        if (!c.reached) {
            EXPECT_EQ(Shown(view, "AmountContainer/AmountText"), "6");
        }
        const auto* tooltip = view.FindChild("RewardImage")->GetComponent<tooltip::TooltipTransform>();
        if (c.type == EventRewardType::Chest) {
            EXPECT_TRUE(Active(view, "ChestContainer"));
            EXPECT_EQ(view.FindChild("ChestContainer")
                          ->GetComponentInChildren<common::ChestThirdDRender>(true)
                          ->ChestVisualType(),
                      tobrins::common::ChestVisualType::Iron);
            EXPECT_FALSE(Active(view, "RewardImage"));
            // A chest step shows "1", not the label "60" that KeyRow also fills in for chests.
            EXPECT_EQ(Shown(view, "Text"), "1");
            EXPECT_FALSE(tooltip->IsTooltipEnabled());
            ASSERT_TRUE(Active(view, "InfoButton"));
            view.FindChild("InfoButton")->GetComponent<platform::ui::Button>()->Press();
            EXPECT_EQ(asked, std::vector<std::string>{"key_chest_6"});
        } else {
            EXPECT_FALSE(Active(view, "ChestContainer"));
            EXPECT_TRUE(Active(view, "RewardImage"));
            // The icon comes from the row, not from the reward type, so the gem case shows the
            // elixir sprite as well. The type shows in the tooltip's resource.
            EXPECT_EQ(SpriteAt(view, "RewardImage"), "main_elixir");
            EXPECT_EQ(Shown(view, "Text"), "60");
            EXPECT_TRUE(tooltip->IsTooltipEnabled());
            EXPECT_EQ(tooltip->Resource(), c.type == EventRewardType::Gem ? UniversalRewardType::Gem
                                                                          : UniversalRewardType::Elixir);
            EXPECT_FALSE(Active(view, "InfoButton"));
        }
    }
}

TEST_F(EventRatingSectionsTest, AKeyElementWithoutARowKeepsItsTemplateAndHidesItsMarkOnRequest) {
    auto& element = Make<KeyRewardElement>("Key");
    // Lets the element start without Initialize having been called. It must cope with the empty
    // row and leave the template as it is.
    RunFrames(1);
    EXPECT_FALSE(element.Row().has_value());
    EXPECT_TRUE(Active(element.Owner(), "RegularBackground"));
    EXPECT_FALSE(Active(element.Owner(), "ReachedMark"));
    EXPECT_FALSE(Active(element.Owner(), "InfoButton"));
    EXPECT_TRUE(Active(element.Owner(), "Mark"));
    // Independent of the row: the mark can be hidden while there is no data at all.
    element.HideMark();
    EXPECT_FALSE(Active(element.Owner(), "Mark"));

    // Drawn again with another row, a chest step that became a resource loses its info button.
    element.UpdateView(KeyRow(1, 3, false, EventRewardType::Chest));
    EXPECT_TRUE(Active(element.Owner(), "InfoButton"));
    // No frame runs before the checks, so UpdateView redraws at once. The same element switches
    // from chest to gems, so the chest parts have to be switched off explicitly.
    element.UpdateView(KeyRow(1, 3, true, EventRewardType::Gem));
    EXPECT_FALSE(Active(element.Owner(), "InfoButton"));
    EXPECT_FALSE(Active(element.Owner(), "ChestContainer"));
}

// With several levels, elements sit in one container per level; otherwise they hang directly under
// the single root. The single root is also the expected one when there are no rows.
TEST_F(EventRatingSectionsTest, TheKeysTabGroupsItsElementsByLevelWhenThereAreSeveral) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, std::int32_t>> rows;  // level, keys
        bool single;
        std::vector<std::string> levels;
        std::vector<std::int32_t> elementKeys;
    };
    // Levels keep the order in which they first appear and are not sorted. Rows (2, 3), (1, 2),
    // (2, 6) give level 2 with 3 and 6, then level 1 with 2, so the elements read 3, 6, 2.
    const std::vector<Case> cases{
        {"one level", {{1, 2}, {1, 4}, {1, 6}}, true, {}, {2, 4, 6}},
        {"two levels", {{1, 2}, {1, 4}, {2, 3}, {2, 6}}, false, {"Level 1", "Level 2"}, {2, 4, 3, 6}},
        {"levels interleaved", {{2, 3}, {1, 2}, {2, 6}}, false, {"Level 2", "Level 1"}, {3, 6, 2}},
        {"no rows", {}, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& section = Make<EventKeysRewardSection>(c.name);
        std::vector<EventRewardsForKeyData> rows;
        for (const auto& [level, keys] : c.rows) {
            rows.push_back(KeyRow(level, keys, false));
        }
        section.Initialize(rows, false);

        EXPECT_EQ(Active(section.Owner(), "SingleLevelRoot"), c.single);
        EXPECT_EQ(LiveRows(section.Owner().FindChild("MultiLevelRoot")).size(), c.levels.size());
        // Stops the test on a wrong size, because the loop indexes both lists together.
        ASSERT_EQ(section.Containers().size(), c.levels.size());
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            EXPECT_EQ(Shown(section.Containers()[i]->Owner(), "LevelText"), c.levels[i]);
        }
        ASSERT_EQ(section.GetRewardElements().size(), c.elementKeys.size());
        std::vector<std::int32_t> keys;
        for (const auto& element : section.GetRewardElements()) {
            // Asserted before the element is followed, since the list holds references that can be
            // empty.
            ASSERT_TRUE(element);
            keys.push_back(element->Row()->KeyCount);
            const GameObject* parent = element->Owner().Parent();
            if (c.single) {
                EXPECT_EQ(parent, section.Owner().FindChild("SingleLevelRoot"));
            } else {
                // An element's parent is the container's inner root, and the container component
                // sits one step above it. The level text is read from that upper object and has to
                // match the element's own row.
                EXPECT_EQ(parent->Parent()->GetComponent<KeyMultiEventContainer>()->Root(), parent);
                EXPECT_EQ(Shown(*parent->Parent(), "LevelText"),
                          "Level " + std::to_string(element->Row()->Level));
            }
        }
        EXPECT_EQ(keys, c.elementKeys);
        // The false passed to Initialize keeps the collected notice hidden for any set of rows.
        EXPECT_FALSE(Active(section.Owner(), "KeysCollected"));
    }
}

// Goes from two levels to one, so the second draw has to remove the containers as well as the
// elements, and switch roots.
TEST_F(EventRatingSectionsTest, AKeysRenderReplacesTheLastOneAndShowsWhenTheKeysWerePaid) {
    auto& section = Make<EventKeysRewardSection>("Keys");
    // Asking before the first Initialize gives an empty list.
    EXPECT_TRUE(section.GetRewardElements().empty());
    section.Initialize({KeyRow(1, 2, true), KeyRow(2, 4, false, EventRewardType::Chest)}, false);
    // Copies of the lists, so the section can replace its own while the old references stay
    // available for the checks.
    const auto oldElements = section.GetRewardElements();
    const auto oldContainers = section.Containers();
    ASSERT_EQ(oldContainers.size(), 2u);
    const auto held = std::make_shared<int>(0);
    // The second element is the chest step. Its lambda holds the second count on held until the
    // element is gone.
    auto subscription = oldElements[1]->InfoButtonClickStream().Subscribe([held](const std::string&) {});
    RunFrames(1);

    section.Initialize({KeyRow(1, 2, true), KeyRow(1, 5, true, EventRewardType::Chest)}, true);
    for (const auto& old : oldElements) {
        // The references turn empty as soon as Initialize returns, with no frame needed.
        EXPECT_FALSE(old);
    }
    for (const auto& old : oldContainers) {
        EXPECT_FALSE(old);
    }
    EXPECT_TRUE(section.Containers().empty());
    EXPECT_TRUE(Active(section.Owner(), "SingleLevelRoot"));
    EXPECT_TRUE(Active(section.Owner(), "KeysCollected"));
    RunFrames(1);
    // Counts raw children after a frame: the old containers have left, and the single root holds
    // the two new elements and nothing older.
    EXPECT_EQ(section.Owner().FindChild("MultiLevelRoot")->Children().size(), 0u);
    EXPECT_EQ(section.Owner().FindChild("SingleLevelRoot")->Children().size(), 2u);

    // The new chest step answers; the old one is gone with its row.
    const GameObject& chest = section.GetRewardElements()[1]->Owner();
    std::vector<std::string> newAsked;
    auto newSubscription = section.GetRewardElements()[1]->InfoButtonClickStream().Subscribe(
        [&](const std::string& id) { newAsked.push_back(id); });
    chest.FindChild("InfoButton")->GetComponent<platform::ui::Button>()->Press();
    // The id belongs to the new row with 5 keys; the old chest step had 4.
    EXPECT_EQ(newAsked, std::vector<std::string>{"key_chest_5"});
    // Back to one owner although the old subscription variable is still in scope, so the old
    // element released its subscriber when it was removed.
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace tobrins::ui::window::events
