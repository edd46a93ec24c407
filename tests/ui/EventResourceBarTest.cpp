/*
 * Opens the event variant of the resource bar through its controller and checks its key track,
 * rating counter, end countdown and resource targets. The key, reward and rating services are test
 * doubles held by the fixture and handed to the controller, so a test changes them and reads the
 * widgets afterwards. The current level, the clock and the event's end come through callbacks,
 * while level starts are signalled through a subject. Keys, level and offered counts are normally
 * set up before the bar opens; later changes need a redraw, which comes from an increment or a
 * level start.
 */
#include "ui/window/resourceview/event/EventResourceWindowController.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "events/EventRatingService.h"
#include "events/RatingData.h"
#include "field/Crown.h"
#include "field/Crystal.h"
#include "field/Gem.h"
#include "field/Key.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/ReplaySubject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "ui/ResourceBarFixture.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"
#include "ui/window/resourceview/event/EventResourceWindowProvider.h"
#include "ui/window/resourceview/event/KeyResourceWindowProvider.h"
#include "ui/window/resourceview/event/OneKeyView.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"

namespace tobrins::ui::window::resourceview::event {
namespace {

using platform::numeric::BigInteger;
using tobrins::events::EventRewardsForKeyData;
using tobrins::events::RatingData;
using tobrins::events::RatingState;

// The proxy is a public field, so the tests write to the same key state that the bar reads.
class EventBarTestKeys final : public tobrins::userdata::IKeyResourceProvider {
public:
    tobrins::userdata::IUserDataProxy<tobrins::userdata::KeyResource>& KeyResource() override { return keys; }
    tobrins::userdata::DetachedUserDataProxy<tobrins::userdata::KeyResource> keys;
};

// A track of three levels with rewards labelled by level and place ("2.3": level 2, third reward).
class EventBarTestRewards final : public tobrins::events::RewardsForKeysService {
public:
    std::int32_t MaxKeyCount() const override { return maxKeys; }
    std::int32_t GetAvailableKeysCountOnLevel(std::int32_t levelIndex) const override {
        // The counts are cumulative: with {5, 10, 15}, index 1 gives 10, the keys of the first two
        // levels together. An index outside the list makes at() throw, so the tests stay within 0
        // to 2.
        return availableUpTo.at(static_cast<std::size_t>(levelIndex));
    }
    platform::task::Task<RewardsByLevel> CreateRewardsForKeyDataByLevel() override {
        // The task is already complete when it is returned, so opening the bar does not have to
        // wait for the rewards.
        return platform::task::Task<RewardsByLevel>::FromResult(rewards);
    }

    // Builds one reward list per entry of counts. The entries are indexed from 0 but the levels
    // are numbered from 1, so Track({5, 5, 2}) gives level 3 the labels "3.1" and "3.2".
    static RewardsByLevel Track(const std::vector<int>& counts) {
        RewardsByLevel track;
        for (std::size_t level = 0; level < counts.size(); ++level) {
            std::vector<EventRewardsForKeyData>& list = track[static_cast<std::int32_t>(level + 1)];
            for (int place = 1; place <= counts[level]; ++place) {
                EventRewardsForKeyData reward;
                reward.Label = std::to_string(level + 1) + "." + std::to_string(place);
                // More than one, because an amount of one hides the count text that carries the
                // label.
                reward.RewardAmount = 5;
                list.push_back(reward);
            }
        }
        return track;
    }

    std::int32_t maxKeys = 15;
    std::vector<std::int32_t> availableUpTo{5, 10, 15};
    RewardsByLevel rewards = Track({5, 5, 5});
};

// Makes SetRating callable from the tests, which use it to push a rating into an open bar.
class EventBarTestRating final : public tobrins::events::EventRatingService {
public:
    using EventRatingService::SetRating;
};

class EventResourceBarTest : public testsupport::ResourceBarTest {
protected:
    EventResourceBarTest() {
        // Points the abstract window name at the event template, so that showing the bar builds
        // the event provider.
        table_["AbstractResourceWindowProvider"] = std::string(EventResourceWindowProvider::TemplateKey);
        // The callback reads now_ through this; the destructor clears it while the field still
        // exists.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    ~EventResourceBarTest() override { tobrins::common::ServerTime::SetCurrentUtcSource({}); }

    // Shows the bar, expects the task to complete within the call, and runs the opening animations
    // to their end. The checks are EXPECT and not ASSERT, because ASSERT returns without a value
    // and cannot be used in a function that returns a reference.
    EventResourceWindowProvider& OpenBar() {
        auto shown = controller_.Show();
        EXPECT_TRUE(shown.IsCompleted());
        FinishAnimations();
        EventResourceWindowProvider* bar = controller_.Window();
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    // Sets the count of one level, numbered from 1, rather than adding to it. Unlike
    // IncrementWithRedrawByLevel it asks for no redraw, so the tests call it before the bar opens
    // or follow it with a level start.
    void Collect(std::int32_t levelNumber, int keys) {
        keys_.keys.ReadWrite().KeysByLevel[levelNumber] = BigInteger(keys);
    }
    // What the track shows: the lit keys and the next reward's label.
    static int LitKeys(const KeyResourceWindowProvider& track) {
        int lit = 0;
        for (const auto& key : track.KeyViews()) {
            // A key view that no longer exists counts as unlit.
            lit += key.Get() != nullptr && key.Get()->IsOn() ? 1 : 0;
        }
        return lit;
    }
    // A missing child gives null, so that a test can assert on the result before it reads the
    // text.
    static const tobrins::common::UILocale* TextOf(const KeyResourceWindowProvider& track, const char* path) {
        const platform::engine::GameObject* text = track.Owner().FindChild(path);
        return text != nullptr ? text->GetComponent<tobrins::common::UILocale>() : nullptr;
    }
    // A missing part counts as hidden, so a false result alone does not prove that the part
    // exists.
    static bool Shown(const KeyResourceWindowProvider& track, const char* path) {
        const platform::engine::GameObject* part = track.Owner().FindChild(path);
        return part != nullptr && part->ActiveSelf();
    }

    // The event ends at 5000, so a test starts with 4000 seconds left.
    std::int64_t now_ = 1000;
    // A level index from 0, while collected keys and rewards are keyed by level number from 1:
    // index 1 goes with level 2.
    std::int32_t level_ = 0;
    EventBarTestKeys keys_;
    EventBarTestRewards rewards_;
    EventBarTestRating rating_;
    platform::reactive::ReplaySubject<std::int32_t> levelStarted_;
    // Declared last because it is built from the fields above: members are constructed in order of
    // declaration and destroyed in reverse, so the services outlive the controller.
    EventResourceWindowController controller_{methods_,
                                              {resources_, resources_, resources_, resources_, resources_},
                                              {keys_, rewards_, rating_, [this] { return level_; },
                                               [] { return std::int64_t{5000}; }, levelStarted_},
                                              windows_,
                                              popups_,
                                              piggyBank_};
};

// The track lights the keys collected up to the current level (no more than those levels offer)
// and names the next reward: on this level while it has one left or it is the last level, else
// the next level's first; with every key collected, the last reward of the last level.
TEST_F(EventResourceBarTest, TheKeyTrackShowsTheKeysAndTheNextReward) {
    struct Case {
        std::string name;
        std::int32_t level;
        std::vector<std::pair<std::int32_t, int>> collected;
        std::int32_t availableUpToLevel;
        int lit;
        std::string nextReward;
    };
    // First row: 5 + 3 = 8 keys are lit, and three keys on level 2 make its fourth reward next,
    // "2.4". In the second row the limit of 7 lowers the lit count but leaves the next reward
    // alone. In the third, level 1 is used up, so "2.1" follows. In the last nothing is left, and
    // the track stays on "3.5".
    const std::vector<Case> cases = {
        {"three of five here, eight in all", 1, {{1, 5}, {2, 3}}, 10, 8, "2.4"},
        {"fewer offered than collected", 1, {{1, 5}, {2, 3}}, 7, 7, "2.4"},
        {"this level done, not the last", 0, {{1, 5}}, 5, 5, "2.1"},
        {"every key collected", 2, {{1, 5}, {2, 5}, {3, 5}}, 15, 15, "3.5"},
    };
    for (const Case& c : cases) {
        // The rows share one key provider, so the keys of the row before have to go first.
        keys_.keys.ReadWrite().KeysByLevel = {};
        for (const auto& [levelNumber, count] : c.collected) {
            Collect(levelNumber, count);
        }
        level_ = c.level;
        // Only the second row departs from the default, with 7 instead of 10; the list is restored
        // at the end of each row.
        rewards_.availableUpTo[static_cast<std::size_t>(c.level)] = c.availableUpToLevel;
        EventResourceWindowProvider& bar = OpenBar();
        KeyResourceWindowProvider& track = *bar.Keys();
        // The track makes a view for each of the 15 keys of the whole event, whatever the current
        // level offers.
        EXPECT_EQ(track.KeyViews().size(), 15U) << c.name;
        EXPECT_EQ(LitKeys(track), c.lit) << c.name;
        ASSERT_NE(TextOf(track, "RewardCountText"), nullptr);
        EXPECT_EQ(TextOf(track, "RewardCountText")->LocalizedValue(), c.nextReward) << c.name;
        EXPECT_EQ(TextOf(track, "KeysText")->LocalizedValue(), std::to_string(c.lit) + "/15") << c.name;
        // Takes the bar down, so that the next row opens it anew with its own keys, level and
        // limit.
        windows_.ClearAll().Forget();
        FinishAnimations();
        rewards_.availableUpTo = {5, 10, 15};
    }
}

// Collecting a key redraws the track; so does the start of a level.
TEST_F(EventResourceBarTest, TheTrackFollowsCollectedKeysAndLevelStarts) {
    EventResourceWindowProvider& bar = OpenBar();
    EXPECT_EQ(LitKeys(*bar.Keys()), 0);
    // The level is given as an index here: two keys on index 0 light two slots and make the third
    // reward of level 1 the next.
    keys_.keys.ReadWrite().IncrementWithRedrawByLevel(BigInteger(2), 0, false);
    EXPECT_EQ(LitKeys(*bar.Keys()), 2);
    EXPECT_EQ(TextOf(*bar.Keys(), "RewardCountText")->LocalizedValue(), "1.3");
    Collect(2, 1);
    level_ = 1;
    // Two keys of level 1 and one of level 2 light three slots. The next reward is "2.2" although
    // level 1 still has three left, because the track looks at the current level.
    levelStarted_.OnNext(1);
    EXPECT_EQ(LitKeys(*bar.Keys()), 3);
    EXPECT_EQ(TextOf(*bar.Keys(), "RewardCountText")->LocalizedValue(), "2.2");
}

// The bar keeps its key track and rating once the HUD's start lets go of the controller.
TEST_F(EventResourceBarTest, TheBarOutlivesItsController) {
    // Held by a shared pointer instead of the fixture's controller_, so that the test can destroy
    // it while the bar stays open.
    auto controller = std::make_shared<EventResourceWindowController>(
        methods_,
        MainResourceWindowController::Resources{resources_, resources_, resources_, resources_, resources_},
        EventResourceWindowController::Sources{keys_, rewards_, rating_, [this] { return level_; },
                                               [] { return std::int64_t{5000}; }, levelStarted_},
        windows_, popups_, piggyBank_);
    ASSERT_TRUE(controller->Show().IsCompleted());
    FinishAnimations();
    EventResourceWindowProvider* bar = controller->Window();
    ASSERT_NE(bar, nullptr);
    // From here on, the bar has to work on subscriptions that do not depend on the controller;
    // otherwise the key and the rating below would not reach it.
    controller.reset();
    keys_.keys.ReadWrite().IncrementWithRedrawByLevel(BigInteger(1), 0, false);
    EXPECT_EQ(LitKeys(*bar->Keys()), 1);
    rating_.SetRating({RatingState::Ok, 5});
    EXPECT_EQ(bar->Rating()->CounterText(), "5");
    // Hiding the track under another window must work without the controller too.
    auto shop = windows_.ShowWindowOfType<shop::ShopWindowProvider>(WindowSource::Unknown);
    FinishAnimations();
    EXPECT_FALSE(bar->Keys()->Owner().ActiveSelf());
}

// A chest shows as the 3D chest without the picture; an amount of one hides the count.
TEST_F(EventResourceBarTest, AChestRewardShowsTheChestAndASingleRewardNoCount) {
    EventResourceWindowProvider& bar = OpenBar();
    KeyResourceWindowProvider& track = *bar.Keys();
    EventRewardsForKeyData chest;
    chest.Type = tobrins::config::EventRewardType::Chest;
    chest.ChestConfig = tobrins::config::ChestConfig{};
    chest.RewardAmount = 1;
    // Called directly, so that the reward comes from the test and not from the reward service.
    track.UpdateKeys(1, chest);
    EXPECT_TRUE(Shown(track, "ChestContainer"));
    EXPECT_FALSE(Shown(track, "RewardImage"));
    EXPECT_FALSE(Shown(track, "RewardCountText"));
    // The type stays at its default, which the track shows as a picture. Using the same track
    // again also checks that the chest is put away and that the picture and the count come back.
    EventRewardsForKeyData gems;
    gems.Label = "x3";
    gems.RewardAmount = 3;
    track.UpdateKeys(1, gems);
    EXPECT_FALSE(Shown(track, "ChestContainer"));
    EXPECT_TRUE(Shown(track, "RewardImage"));
    EXPECT_TRUE(Shown(track, "RewardCountText"));
}

// Up to 20 keys the slots take 16 / count of the smallest size, kept between the smallest and the
// largest; beyond 20 they keep the template's size. The row always holds every key.
TEST_F(EventResourceBarTest, TheKeySlotsAreSizedByTheirCount) {
    EventResourceWindowProvider& bar = OpenBar();
    KeyResourceWindowProvider& track = *bar.Keys();
    track.MinCellSize = {40.0f, 40.0f};
    track.MaxCellSize = {100.0f, 100.0f};
    auto* grid = track.Owner().FindChild("Grid")->GetComponent<platform::ui::GridLayoutGroup>();
    // Each case starts again from this size, and the case of 24 keys expects to find it unchanged.
    const platform::ui::Vector2 templateSize = grid->CellSize();
    struct Case {
        std::int32_t keys;
        float size;
    };
    // With a smallest size of 40, 12 keys give 40 * 16 / 12, about 53.3. Four keys give 160, which
    // is cut to 100, and 20 keys give 32, which is raised to 40. The 24 keys are past the limit,
    // so no size is worked out.
    for (const Case& c :
         {Case{12, 40.0f * 16.0f / 12.0f}, Case{24, templateSize.x}, Case{4, 100.0f}, Case{20, 40.0f}}) {
        grid->SetCellSize(templateSize);
        track.Initialize(c.keys, 5000);
        EXPECT_EQ(track.KeyViews().size(), static_cast<std::size_t>(c.keys));
        EXPECT_FLOAT_EQ(grid->CellSize().x, c.size) << c.keys << " keys";
        // Up to 20 keys the grid's constraint follows the key count; for 24 the test makes no
        // claim about it.
        if (c.keys <= 20) {
            EXPECT_EQ(grid->ConstraintCount(), c.keys);
        }
    }
}

// The rating counter: the place when known, "-" with the exclamation mark when the rating cannot
// be reached, "--" while it is not ready, nothing otherwise.
TEST_F(EventResourceBarTest, TheRatingCounterShowsThePlaceOrWhyNot) {
    EventResourceWindowProvider& bar = OpenBar();
    struct Case {
        RatingData rating;
        std::string text;
        bool exclamation;
    };
    // All rows but the first carry a place of 3 that must not appear, so the state decides the
    // text and not the number. The order matters as well: NotReady follows ServerError, which
    // checks that the exclamation mark goes away again.
    for (const Case& c :
         {Case{{RatingState::Ok, 17}, "17", false}, Case{{RatingState::NoInternet, 3}, "-", true},
          Case{{RatingState::ServerError, 3}, "-", true}, Case{{RatingState::NotReady, 3}, "--", false},
          Case{{RatingState::Undefined, 3}, "", false}, Case{{RatingState::NotActive, 3}, "", false}}) {
        // No frame runs before the counter is read, so it has to follow the rating at once.
        rating_.SetRating(c.rating);
        EXPECT_EQ(bar.Rating()->CounterText(), c.text);
        EXPECT_EQ(bar.Rating()->IsExclamationShown(), c.exclamation) << c.text;
    }
}

// The key track and the rating show only while nothing but the HUD is open.
TEST_F(EventResourceBarTest, TheEventPiecesHideUnderAnyOtherWindow) {
    EventResourceWindowProvider& bar = OpenBar();
    // Not the opposite of hidden: with just one of the two pieces visible, both are false and the
    // test fails.
    auto shown = [&bar] { return bar.Keys()->Owner().ActiveSelf() && bar.Rating()->Owner().ActiveSelf(); };
    auto hidden = [&bar] { return !bar.Keys()->Owner().ActiveSelf() && !bar.Rating()->Owner().ActiveSelf(); };
    auto shop = windows_.ShowWindowOfType<shop::ShopWindowProvider>(WindowSource::Unknown);
    FinishAnimations();
    EXPECT_TRUE(hidden());
    shop.GetResult()->Close(WindowCloseReason::CloseButtonClick);
    FinishAnimations();
    EXPECT_TRUE(shown());
}

// The time left counts down until the event ends and then stays as it was.
TEST_F(EventResourceBarTest, TheEndsTextStopsAtTheEventsEnd) {
    EventResourceWindowProvider& bar = OpenBar();
    const tobrins::common::UILocale* ends = TextOf(*bar.Keys(), "EndsText");
    ASSERT_NE(ends, nullptr);
    RunFrames(1);
    const std::string early = ends->LocalizedValue();
    // Ten seconds before the end at 5000.
    now_ = 4990;
    RunFrames(1);
    const std::string late = ends->LocalizedValue();
    EXPECT_NE(early, late);
    // The clock jumps past the end with no frame at 5000 itself, so the label must keep the text
    // for ten seconds left instead of showing zero or a negative time.
    now_ = 6000;
    RunFrames(1);
    EXPECT_EQ(ends->LocalizedValue(), late);
}

// Keys land on the track, crowns on the rating, the currencies on their counters; nothing else.
TEST_F(EventResourceBarTest, KeysAndCrownsLandOnTheEventPieces) {
    EventResourceWindowProvider& bar = OpenBar();
    tobrins::field::Key key;
    tobrins::field::Crown crown;
    tobrins::field::Gem gem;
    tobrins::field::Crystal crystal;
    // The targets are compared by address: the bar must return the very views it shows.
    EXPECT_EQ(bar.GetResourceEmitterTarget(key), bar.Keys());
    EXPECT_EQ(bar.GetResourceEmitterTarget(crown), bar.Rating());
    EXPECT_EQ(bar.GetResourceEmitterTarget(gem), bar.GemsView());
    // A resource without a place on this bar is refused with an exception, not answered with null.
    EXPECT_THROW(bar.GetResourceEmitterTarget(crystal), std::invalid_argument);
}

// A track whose rewards run out before its keys is logged and still lights the keys.
TEST_F(EventResourceBarTest, AShortRewardListIsLoggedAndTheKeysStillShow) {
    // Level 3 has two rewards but three collected keys, so there is no next reward to name. The
    // lit count does not depend on the rewards: 5 + 5 + 3 = 13, within the 15 keys offered.
    rewards_.rewards = EventBarTestRewards::Track({5, 5, 2});
    Collect(1, 5);
    Collect(2, 5);
    Collect(3, 3);
    level_ = 2;
    EventResourceWindowProvider& bar = OpenBar();
    EXPECT_EQ(LitKeys(*bar.Keys()), 13);
    // The message counts levels from 1, so index 2 appears as level 3.
    EXPECT_TRUE(log_.Contains("No key reward for level 3", platform::log::LogLevel::Warning));
}

}  // namespace
}  // namespace tobrins::ui::window::resourceview::event
