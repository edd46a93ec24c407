/*
 * Plays a running game and reads its analytics events back from the dump under the save path, as
 * maps from field name to text. One test compares the order of start steps; the others trigger
 * features through their services or popups, call Quit, and only then look events up by name.
 * Values that an event must repeat are taken from the live services during play and compared with
 * the dump afterwards.
 */
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsDumpFields.h"
#include "PortalSequenceTap.h"
#include "RootsTestSupport.h"
#include "adventure/AdventureService.h"
#include "balance/WheelInfoService.h"
#include "balance/WheelSpinSource.h"
#include "field/Field.h"
#include "field/Portal.h"
#include "meta/rateus/RateUsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/AdventureModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/rateus/RateUsPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::startup {
namespace {

using Fields = std::map<std::string, std::string>;

// The wheel's, the surprise's, the rate-us prompt's, the jettons' and the adventure's groups in a
// running game: started at their places in the scene's start, each hears the feature's own action
// and its event reaches the dump.
class FeatureAnalyticsDumpTest : public test_support::RootsFixture {
protected:
    // GoogleTest builds a new fixture for each test, so this file is in place before any test body
    // calls Boot.
    FeatureAnalyticsDumpTest() { Write("gdpr.json", R"({"IsGdprAccepted":true,"TCFv2FlowAccepted":false})"); }

    // Gives only the first event of that name, so a later repeat goes unseen here. Tests assert
    // has_value before reading fields.
    std::optional<Fields> Dumped(const std::string& name) const {
        return test_support::FirstDumpedEventFields(save_.Path(), name);
    }

    // Needs a booted game, because it goes through Game() without a check.
    bool InputFree() const { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }

    // Asks the player to rate the game and answers yes.
    bool RateYes() {
        // Popups already open are closed and waited out first. Otherwise the last wait, for no
        // open popup at all, could hang on one that has nothing to do with the rating.
        ui::popup::PopupController& popups = Game()->Popups().PopupController();
        popups.CloseAllPopups();
        if (!RunUntil([&popups, this] { return !popups.IsAnyPopupOpen() && InputFree(); }, 240)) {
            return false;
        }
        // The task stays in a local until the method returns and is not awaited; progress is
        // followed through the popup controller, since the answer has to be pressed while the
        // popup is showing.
        platform::task::Task<> showing = Game()->Portal().RateUsService().ShowRateUsPopup();
        ui::popup::rateus::RateUsPopupProvider* popup = nullptr;
        // The order of the conditions matters: popup is filled in by the lambda and is
        // dereferenced only after that wait has succeeded.
        if (!RunUntil([&] { return popups.TryGetPopupOfType(popup) && InputFree(); }, 240) ||
            popup->YesButton() == nullptr || !popup->YesButton()->Press()) {
            return false;
        }
        return RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 240);
    }
};

TEST_F(FeatureAnalyticsDumpTest, TheGroupsStartAtTheirPlacesInTheScenesStart) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const std::vector<std::string> order{
        "FPSEventsLoader.Initialize",
        "RateUsAndSurpriseEvents.Initialize",
        "MegaPromotionEvents.Initialize",
        "TutorialEvents.Initialize",
        "WheelEvent.Initialize",
        "SessionEvents.Initialize",
        "GiftEvents.Initialize",
        "JettonsShopEvents.Initialize",
        "AuthorizationEventsFromUI.Initialize",
        "ErrorLogEvents.Initialize",
        "MiniGameEvents.Initialize",
        "VersionEvents.Initialize",
    };
    // Neighbours are compared, so the strict order of all twelve follows from eleven checks. Other
    // steps may lie between two names, and a failure names the pair that is out of order.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(StepIndex(order[i - 1]), StepIndex(order[i])) << order[i - 1] << " before " << order[i];
    }
}

TEST_F(FeatureAnalyticsDumpTest, ASpinARateUsAnswerAJettonsPayoutAndAnAdventureVisitAreDumped) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);

    balance::WheelInfoService& wheel = Game()->Balance().WheelInfoService();
    // The state is refreshed before the free spin is asked for, so HasFree is answered from
    // current data.
    wheel.RefreshWheelState();
    ASSERT_TRUE(wheel.HasFree()) << "a new player has the day's free spin";
    const std::int32_t slot = wheel.Reward(balance::WheelSpinSource::Free);
    // Read after Reward, so it counts the spins that remain once this one is spent, which is what
    // wheel_number is compared with.
    const std::int32_t spinsLeft = wheel.FreeCount() + wheel.AdsCount();

    ASSERT_TRUE(RateYes());

    userdata::ResourceGiverData payout;
    payout.Amount = platform::numeric::BigInteger(7);
    payout.Source = "dailyQuestReward";
    Game()->Balance().ResourceGiver().GiveJetton(payout, analytics::MiniGameCoinSource::Undefined);

    adventure::AdventureService& adventure = Game()->Adventure().AdventureService();
    adventure.RunAdventureMode();
    // The wait also ends when the visit is gone, so a start that falls through stops early and the
    // next assertion reports it.
    ASSERT_TRUE(RunUntil([&adventure] { return adventure.IsActive() || !adventure.HasVisit(); }));
    ASSERT_TRUE(adventure.IsActive());
    RunFrames(3);
    adventure.ExitFromAdventureMode();
    ASSERT_TRUE(RunUntil([&adventure] { return !adventure.IsActive(); }, 120));
    RunFrames(3);
    // The references into the game are not used past this point; slot and spinsLeft are plain
    // copies and stay valid for the checks.
    Quit();

    const std::optional<Fields> award = Dumped("wheel_award");
    ASSERT_TRUE(award.has_value());
    EXPECT_EQ(award->at("id"), "1");
    // The slot counts from zero and the event from one: slot 4 is dumped as "5".
    EXPECT_EQ(award->at("award_type"), std::to_string(slot + 1));
    EXPECT_EQ(award->at("wheel_number"), std::to_string(spinsLeft));

    EXPECT_TRUE(Dumped("rateus_show").has_value());
    EXPECT_TRUE(Dumped("rateus_like").has_value());

    const std::optional<Fields> coins = Dumped("get_minigame_coins");
    ASSERT_TRUE(coins.has_value());
    // The amount is dumped as a quoted string, quotation marks included, while the type is a bare
    // number. The two sevens are unrelated: changing payout.Amount should alter only this line.
    EXPECT_EQ(coins->at("amount"), "\"7\"");
    EXPECT_EQ(coins->at("type"), "7") << "a daily task's payout";

    const std::optional<Fields> open = Dumped("adventure_open");
    const std::optional<Fields> close = Dumped("adventure_close");
    ASSERT_TRUE(open.has_value());
    ASSERT_TRUE(close.has_value());
    // A map holds a key at most once, so a count of 1 means the field is present, whatever its
    // value.
    for (const char* key : {"id", "json_str", "compass", "amount_current", "amount", "value"}) {
        EXPECT_EQ(open->count(key), 1U) << key;
    }
    EXPECT_NE(open->at("value"), "0") << "the pack's map has cells";
    // Nothing is spent or won between entering and leaving, so both events must report the same
    // amount.
    EXPECT_EQ(open->at("amount_current"), close->at("amount_current"));
}

TEST_F(FeatureAnalyticsDumpTest, ASurpriseTakenInThePortalSequenceIsDumped) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // Hands the fixture's RunUntil to the helper as a callback, so the sequence advances this same
    // game and its outcome comes back as a bool to assert.
    const auto next = [this] {
        return test_support::PlayPortalSequence(*Game(),
                                                [this](const std::function<bool()>& condition, int frames) {
                                                    return RunUntil(condition, frames);
                                                });
    };
    // The pack arms the second level; the portal sequence at its end takes the free box.
    ASSERT_TRUE(next());
    // Fetched after the first sequence, so the list reflects the field as that sequence left it.
    const auto portals = Game()->Field().Field().GetAll<field::Portal>();
    ASSERT_FALSE(portals.empty());
    // The cast is unchecked and relies on GetAll having been asked for Portal.
    std::static_pointer_cast<field::Portal>(portals.front())->SetFillRatio(0.3f);
    ASSERT_TRUE(next());
    Quit();

    const std::optional<Fields> opened = Dumped("surprise_open");
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->at("type"), "1") << "the first box is free";
    EXPECT_EQ(opened->at("index"), "1");
    // Asserted rather than expected, because at() on the next line throws when the key is absent.
    ASSERT_EQ(opened->count("json_str"), 1U);
    EXPECT_EQ(opened->at("json_str").front(), '[') << "a list of reward records";
    const std::optional<Fields> got = Dumped("surprise_get");
    ASSERT_TRUE(got.has_value());
    // The sequence was played twice, and the box is taken at the end of the second level, hence
    // "2".
    EXPECT_EQ(got->at("level_value"), "2");
}

}  // namespace
}  // namespace tobrins::startup
