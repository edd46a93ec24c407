// A fresh game on the default pack, played headless through the game's own services as a player
// plays it: the tobrins dig, the player taps what the digging leaves (coins, elixir, chests),
// activates the shafts the digging opens and taps through the chests they pay, until the first
// shaft's card has dropped often enough to reach the level its automation asks; then the player
// automates the first shaft from its overlay and popup.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FirstLevelPlayer.h"
#include "RootsTestSupport.h"
#include "balance/CardInfoProvider.h"
#include "config/CardsConfig.h"
#include "config/CardsUpgradeCostsConfig.h"
#include "config/ChestRewards.h"
#include "field/Chest.h"
#include "field/EntityDropService.h"
#include "field/Field.h"
#include "field/FieldExtensions.h"
#include "field/FilledEntity.h"
#include "field/Gate.h"
#include "field/IActivationRequestService.h"
#include "field/MiningService.h"
#include "field/PathfindingInfoService.h"
#include "field/Resource.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "field/ShaftAutomateService.h"
#include "field/Worker.h"
#include "field/taps/OnEntityClickedActionService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/ShaftEntityUiView.h"
#include "meta/cards/UpgradeCardService.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/device/RandomSource.h"
#include "platform/log/LogLevel.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupProvider.h"
#include "ui/popup/zoneunlock/ZoneUnlockPopupProvider.h"
#include "ui/rewards/ChestService.h"
#include "ui/root/UIBlockerService.h"
#include "userdata/CardContainer.h"
#include "userdata/LockingState.h"

namespace tobrins::startup {
namespace {

using platform::numeric::BigInteger;

// The id under which the tests look up the card's record, its config and its copies in chest
// rewards.
const std::string FirstShaftCard = "shaft_manager_1";

// Joins the booted game with a FirstLevelPlayer and keeps the books for the long run: the tally of
// taps, the chests opened and the copies they gave. The short methods only forward to the player,
// so the test bodies read as a list of moves.
class FirstShaftPlayThroughTest : public test_support::RootsFixture {
protected:
    // Installed before any test body calls Boot, so the game draws from this source from its first
    // step. The member is already built when the constructor's body runs.
    FirstShaftPlayThroughTest() { platform::device::RandomSource::SetCurrent(&random_); }
    ~FirstShaftPlayThroughTest() override {
        // The scenes are shut down while the random source is still installed, and only then is it
        // withdrawn. The members are destroyed after this body, so the current source never points
        // at a dead object.
        scenes->Shutdown();
        platform::device::RandomSource::SetCurrent(nullptr);
    }

    // Dereferences the running scene, so it may be called only once the game has booted.
    GameContext& game() const { return *Game(); }
    userdata::CardResource& Card(const std::string& id) const {
        return game().Parent().Records().UserDataContainer().CardContainer().GetItemSafe(id);
    }
    std::shared_ptr<field::Shaft> ShaftOf(common::ShaftType type) const { return player_.ShaftOf(type); }
    bool TapWhatIsShown() { return player_.TapWhatIsShown(); }
    bool TapTheField() { return player_.TapTheField(); }
    bool DirectIdleTobrins() { return player_.DirectIdleTobrins(); }

    // The first shaft's card can be raised to the level its automation asks at this player level.
    bool CardReady() const {
        // The requirements are listed per shaft type and then by player level, counted from 0: a
        // player at level 0 reads the entry at index 0. The at() calls throw if the type or the
        // level has no entry.
        const auto& requirements =
            game().Parent().Records().SpecificConfigContainer().ShaftAutomateRequirements;
        const std::int32_t level =
            game().Parent().Records().UserDataContainer().Persistent().ReadOnly().Level();
        const std::int32_t asked =
            requirements.at(common::ShaftType::First).at(static_cast<std::size_t>(level)).Level;
        const userdata::CardResource& card = Card(FirstShaftCard);
        // A card already at the asked level is ready without any copies or elixir; otherwise the
        // game's own card info decides whether the upgrades up to that level are possible.
        return card.Level.Get() >= asked ||
               game().Field().CardInfoProvider().CanBeUpgradedToLevel(FirstShaftCard, asked);
    }

    // Describes the state of the run for failure messages. As it is streamed into assertions,
    // gtest builds the text only when one of them fails.
    std::string Progress() const {
        std::ostringstream text;
        const userdata::CardResource& card = Card(FirstShaftCard);
        text << FirstShaftCard << " level " << card.Level.Get() << " copies " << card.Value().ToString()
             << ", elixir "
             << game().Parent().Records().UserDataContainer().Resource().ReadOnly().Elixirs.Value().ToString()
             << ", rocks " << game().Field().Field().GetAll<field::Rock>().size() << ", workers "
             << game().Field().Field().GetAll<field::Worker>().size() << "; taps:";
        for (const auto& [what, count] : taps_) {
            text << " " << what << " " << count;
        }
        text << "; chests:";
        for (const std::string& chest : opened_) {
            text << " " << chest;
        }
        return text.str();
    }

    // Owned by the fixture; the game only gets a pointer to it through SetCurrent.
    platform::device::RandomSource random_{62};
    // The lambda asks for the scene at each move, so the player can be built here although nothing
    // has booted yet.
    test_support::FirstLevelPlayer player_{[this]() -> GameContext& { return game(); }};
    // Refers to the map inside player_, so it must stay declared after it; members are initialised
    // in the order of declaration.
    std::map<std::string, int>& taps_ = player_.Taps();
    // One entry per opened chest, in order of opening: its id with the copies it gave in brackets.
    std::vector<std::string> opened_;
    std::int64_t copiesFromChests_ = 0;
};

TEST_F(FirstShaftPlayThroughTest, ThePlayerDigsOpensChestsAndAutomatesTheFirstShaft) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // Gives the scene a few frames to settle before the starting state is checked.
    RunFrames(10);
    ASSERT_EQ(game().Parent().Records().UserDataContainer().Persistent().ReadOnly().Level(), 0);
    EXPECT_EQ(Card(FirstShaftCard).State(), userdata::LockingState::NotFound)
        << "the first level's cards are the player's to find from the start";
    // The shared pointer is kept through the whole test, so the later checks look at this same
    // shaft.
    const std::shared_ptr<field::Shaft> first = ShaftOf(common::ShaftType::First);
    ASSERT_NE(first, nullptr);
    // What every chest the player opens gives of the first shaft's card.
    const platform::reactive::Disposable chestOpens =
        game().Drag().ChestService().ChestOpenStream().Subscribe(
            [this](const meta::chests::ChestOpenData& data) {
                std::int64_t copies = 0;
                // Goes over the main rewards and the bonus rewards, if there are any. The cast
                // gives the main part the same pointer type as the bonus part, which the braced
                // list needs. With 2 copies in the main part and 3 in the bonus, the chest counts
                // as 5.
                for (const config::ChestRewardsBase* part :
                     {static_cast<const config::ChestRewardsBase*>(&data.ChestRewards),
                      data.ChestRewards.BonusRewards ? &*data.ChestRewards.BonusRewards : nullptr}) {
                    if (part != nullptr && part->Cards.contains(FirstShaftCard)) {
                        copies += part->Cards.at(FirstShaftCard).ToInt64();
                    }
                }
                opened_.push_back(data.ChestConfig.Id + " (" + std::to_string(copies) + ")");
                copiesFromChests_ += copies;
            });

    // Game time passes in steps of the mining service's own tick; a frame after each lets the
    // popups, drops and animations go on.
    bool ready = false;
    // The bound turns a game that gets stuck into a failure with a progress report instead of an
    // endless run.
    for (int turn = 0; turn < 20000 && !ready; ++turn) {
        // Game time moves only when there is nothing to tap. The short circuit keeps it to one tap
        // a turn, and the field is tried only if the screen offered nothing.
        if (!TapWhatIsShown() && !TapTheField()) {
            // The result is not needed: the tick follows whether or not a tobrin was moved, since
            // those already digging need the time as well.
            DirectIdleTobrins();
            game().Mining().MiningService().Tick(2.0f);
        }
        RunFrames(2);
        // All three must hold at once. Waiting for the popups to close matters because the next
        // part presses a button on the shaft's overlay.
        ready = first->IsActivated() && !game().Popups().PopupController().IsAnyPopupOpen() && CardReady();
    }
    ASSERT_TRUE(ready) << Progress();
    EXPECT_EQ(Card(FirstShaftCard).State(), userdata::LockingState::Found) << Progress();
    EXPECT_FALSE(opened_.empty());
    // The sum from the chest stream is compared with the card's cumulative value, not its current
    // one, so copies spent on upgrades would not upset the check. A copy granted by any other
    // route would.
    EXPECT_EQ(BigInteger(copiesFromChests_), Card(FirstShaftCard).CumulativeValue)
        << "every copy of the card came out of a chest the player opened: " << Progress();

    // The tutorial opens the automation to the player at this point of the first level; its step
    // is taken here.
    game()
        .Parent()
        .Records()
        .GlobalUserDataContainer()
        .MechanicsData()
        .ReadWrite()
        .IsAutomationMechanicUnlocked = true;
    // The flag was written straight into the data, so the service is told to look again; the
    // frames after it let the overlay follow.
    game().Level().ShaftAutomateService().UpdateVisualState();
    RunFrames(10);
    std::shared_ptr<field::view::ShaftEntityUiView> overlay;
    ASSERT_TRUE(game().EntityViews().EntityUiViewSpawner().TryGet(*first, overlay));
    ASSERT_NE(overlay->AutomatizeButton(), nullptr);
    ASSERT_TRUE(overlay->AutomatizeButton()->Owner().ActiveInHierarchy()) << Progress();
    // The overlay's button may already show while the interface is still blocked, so the press
    // waits for the blocker to go.
    ASSERT_TRUE(
        RunUntil([this] { return !game().Parent().Interface().UIBlockerService().IsBlocked(); }, 120));
    ASSERT_TRUE(overlay->AutomatizeButton()->Press());

    ui::popup::shaftautomation::ShaftAutomatePopupProvider* popup = nullptr;
    // Each round presses one button, automate if it shows and upgrade otherwise, until the shaft
    // is automated. Six rounds are the limit.
    for (int step = 0; step < 6 && !first->IsAutomated(); ++step) {
        // The popup is looked up again in every round, so the buttons are not read through a
        // pointer from before the previous press.
        ASSERT_TRUE(RunUntil(
            [&] {
                return game().Popups().PopupController().TryGetPopupOfType(popup) &&
                       !game().Parent().Interface().UIBlockerService().IsBlocked();
            },
            240))
            << "the automation popup stands";
        ui::common::ActionButtonProvider* automate = popup->AutomateButton();
        ui::common::ActionButtonProvider* upgrade = popup->UpgradeButton();
        if (automate != nullptr && automate->Owner().ActiveInHierarchy()) {
            ASSERT_TRUE(automate->Button()->Press());
        } else {
            // With automate hidden, upgrade has to be there, or the popup offers no way on and the
            // test stops here.
            ASSERT_TRUE(upgrade != nullptr && upgrade->Owner().ActiveInHierarchy()) << Progress();
            ++taps_["upgrade"];
            ASSERT_TRUE(upgrade->Button()->Press());
        }
        RunFrames(30);
        // The upgrade's level-up popup goes with a tap.
        for (int tap = 0; tap < 20 && TapWhatIsShown(); ++tap) {
            RunFrames(10);
        }
    }
    EXPECT_TRUE(first->IsAutomated()) << Progress();
    // The front entry is the one for player level 0, the level checked at the start of the test.
    const std::int32_t asked = game()
                                   .Parent()
                                   .Records()
                                   .SpecificConfigContainer()
                                   .ShaftAutomateRequirements.at(common::ShaftType::First)
                                   .front()
                                   .Level;
    EXPECT_GE(Card(FirstShaftCard).Level.Get(), asked)
        << "the popup raised the card to what the automation asks";
    // Nothing logged during the whole run may be an error or worse, even if the game recovered
    // from it.
    for (const auto& message : log_.Messages()) {
        EXPECT_LT(message.level, platform::log::LogLevel::Error) << message.text;
    }
}

// The game's own upgrade service, wired to the mode's card info: the last level below the top is
// bought, the top level is not, however much the player holds.
TEST_F(FirstShaftPlayThroughTest, TheGamesCardUpgradeStopsAtTheTopLevel) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // The top level depends on the card's rarity, so it is read from the config and not written
    // down here.
    const std::int32_t top =
        game().Parent().Records().SpecificConfigContainer().CardsUpgradeCosts.GetCardUpgradeMaxLevel(
            game().Parent().Records().SpecificConfigContainer().Cards.GetCard(FirstShaftCard)->Rarity);
    // Makes sure that the level just below the top, set next, is at least 1.
    ASSERT_GT(top, 1);
    userdata::CardResource& card = Card(FirstShaftCard);
    // The card is put one step below the top by hand, with plenty of copies and elixir, so a
    // refusal later cannot come from a lack of either.
    card.Level = top - 1;
    card.SetValue(BigInteger(1000));
    auto& elixir = game().Parent().Records().UserDataContainer().Resource().ReadWrite().Elixirs;
    elixir.SetValue(BigInteger(1'000'000));

    ASSERT_TRUE(game().Field().UpgradeCardService().TryUpgradeCard(FirstShaftCard));
    ASSERT_EQ(card.Level.Get(), top);
    // Taken after the successful upgrade, so its cost is already paid and any later change would
    // come from the refused attempts.
    const BigInteger copies = card.Value();
    const BigInteger held = elixir.Value();
    // Repeated to show that a refusal leaves nothing behind that would let a later attempt
    // through.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(game().Field().UpgradeCardService().TryUpgradeCard(FirstShaftCard));
    }
    EXPECT_EQ(card.Level.Get(), top);
    EXPECT_EQ(card.Value(), copies);
    EXPECT_EQ(elixir.Value(), held);
}

}  // namespace
}  // namespace tobrins::startup
