/*
 * Runs the main game's and the events' card unlock checkers against a real card container and
 * compares the resulting card states as text. In the main game the unlocks come from portal
 * rewards and the player's level as soon as the checker is initialized. In an event they come from
 * zone and shaft lists, and initializing is not enough: the checker acts when the zones are
 * reported as filled. Both fixtures share one set of user data, so a test prepares card records
 * first, runs the checker, then reads the same records back.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/EventCardUnlockConfig.h"
#include "meta/cards/EventCardsUnlockChecker.h"
#include "meta/cards/MainCardsUnlockChecker.h"
#include "meta/rewards/PortalRewardsService.h"
#include "platform/json/Json.h"
#include "platform/reactive/Subject.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::meta::cards {
namespace {

using userdata::LockingState;

// The containers are members in dependency order: mode_ is built from the four objects before it,
// so it has to stay last.
class CardsUnlockCheckerTest : public userdata::test_support::SaverFixture {
protected:
    userdata::CardContainer& Cards() { return mode_.Resource().ReadWrite().Cards; }
    // The state of the card, or none when the records do not hold it.
    std::string StateOf(const std::string& id) {
        const userdata::CardContainer& cards = mode_.Resource().ReadOnly().Cards;
        // Asked before indexing so that a card without a record reads as "absent", which the event
        // tests must tell apart from "locked".
        if (!cards.ContainsKey(id)) {
            return "absent";
        }
        switch (cards[id].State()) {
            case LockingState::Locked:
                return "locked";
            case LockingState::NotFound:
                return "not found";
            case LockingState::Found:
                return "found";
        }
        return "?";
    }
    std::vector<std::string> StatesOf(const std::vector<std::string>& ids) {
        std::vector<std::string> states;
        for (const std::string& id : ids) {
            // The id goes into the text so that a failed comparison names the card as well as its
            // state.
            states.push_back(id + ": " + StateOf(id));
        }
        return states;
    }

    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    state::UserDataContainer mode_{configs_, saver_, global_, globalConfigs_};
};

// Portals of level numbers 0 to 4; the player is at level 3.
TEST_F(CardsUnlockCheckerTest, TheMainGameUnlocksTheCardsOfThePortalsUpToThePlayersLevel) {
    configs_.PortalReward = *platform::json::FromJson<PortalRewardConfig>(R"({
      "0": {"chestIds": [], "cardIds": ["starter"]},
      "1": {"chestIds": [], "cardIds": ["pick"]},
      "2": {"chestIds": [], "cardIds": ["drill", "lamp"]},
      "3": {"chestIds": [], "cardIds": ["cart"]},
      "4": {"chestIds": [], "cardIds": ["later"]}
    })");
    mode_.Persistent().ReadWrite().Level = 3;
    // A card that already has a level must come out as found; records without one, such as drill,
    // end as not found.
    Cards().GetItemSafe("pick").Level = 2;
    Cards().GetItemSafe("drill");
    // This record exists beforehand but its portal is number 4, above level 3, so it has to stay
    // locked.
    Cards().GetItemSafe("later");
    rewards::PortalRewardsService portals{configs_.PortalReward, configs_.Parameters, mode_.Persistent(),
                                          mode_};
    MainCardsUnlockChecker checker{mode_.Persistent(), mode_.Resource(), portals};

    checker.Initialize();

    // Starter, lamp and cart had no record before, so the checker has to add them. Cart sits at
    // portal 3, which shows that the player's own level is included.
    EXPECT_EQ(StatesOf({"starter", "pick", "drill", "lamp", "cart", "later"}),
              (std::vector<std::string>{"starter: not found", "pick: found", "drill: not found",
                                        "lamp: not found", "cart: not found", "later: locked"}));
    // Unlocking must leave the progress of an owned card alone.
    EXPECT_EQ(Cards()["pick"].Level.Get(), 2);
}

class EventCardsUnlockCheckerTest : public CardsUnlockCheckerTest {
protected:
    EventCardsUnlockCheckerTest() {
        config_ = *platform::json::FromJson<config::EventCardUnlockConfig>(R"({
          "zoneUnlockCards": {"0": ["z0"], "1": ["z1a", "z1b"], "2": ["z2"], "3": ["z3"]},
          "shaftUnlockCards": {"First": ["coal"], "Second": ["gold"], "Third": ["iron"]}
        })");
    }

    // The sources read the fixture's members at call time, so a test can change topmost_ or
    // shafts_ after the checker is built. The flag is captured by value because the lambda
    // outlives this call.
    EventCardsUnlockChecker MakeChecker(bool withConfig = true) {
        EventCardsUnlockChecker::Sources sources;
        sources.zoneDataFilled = filled_.AsObservable();
        sources.topmostZoneNumber = [this] { return topmost_; };
        sources.activatedShafts = [this] { return shafts_; };
        sources.cardUnlock = [this, withConfig]() -> const config::EventCardUnlockConfig* {
            return withConfig ? &config_ : nullptr;
        };
        return EventCardsUnlockChecker{std::move(sources), mode_.Resource()};
    }
    void Fill() { filled_.OnNext(platform::reactive::Unit{}); }

    config::EventCardUnlockConfig config_;
    platform::reactive::Subject<platform::reactive::Unit> filled_;
    // With 2 as the topmost zone, the cards of zones 0, 1 and 2 are due and z3 is not.
    std::int32_t topmost_ = 2;
    std::vector<common::ShaftType> shafts_;
};

TEST_F(EventCardsUnlockCheckerTest, TheOpenZonesAndActivatedShaftsUnlockOnceWhenTheZonesAreFirstBuilt) {
    // Listed in another order than in the config; both shafts must unlock all the same.
    shafts_ = {common::ShaftType::Second, common::ShaftType::First};
    Cards().GetItemSafe("z1a").Level = 3;
    EventCardsUnlockChecker checker = MakeChecker();
    checker.Initialize();
    // Initializing alone has touched no record yet.
    EXPECT_EQ(StateOf("z0"), "absent");

    Fill();

    EXPECT_EQ(StatesOf({"z0", "z1a", "z1b", "z2", "z3", "coal", "gold", "iron"}),
              (std::vector<std::string>{"z0: not found", "z1a: found", "z1b: not found", "z2: not found",
                                        "z3: absent", "coal: not found", "gold: not found", "iron: absent"}));

    // Later rebuilds of the scene's zones unlock nothing more.
    topmost_ = 3;
    // Zone 3 and the third shaft are now open, so z3 and iron would appear if the second fill were
    // still handled.
    shafts_.push_back(common::ShaftType::Third);
    Fill();
    EXPECT_EQ(StatesOf({"z3", "iron"}), (std::vector<std::string>{"z3: absent", "iron: absent"}));
}

TEST_F(EventCardsUnlockCheckerTest, AnEventWithoutItsConfigUnlocksNothing) {
    EventCardsUnlockChecker checker = MakeChecker(false);
    checker.Initialize();
    // The fill is what makes the checker ask for its config; here it gets a null pointer and must
    // log a warning and leave the cards alone.
    Fill();
    EXPECT_EQ(StateOf("z0"), "absent");
    EXPECT_TRUE(log_.Contains("no card unlock config", platform::log::LogLevel::Warning));
}

}  // namespace
}  // namespace tobrins::meta::cards
