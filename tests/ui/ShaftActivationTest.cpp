/*
 * Checks how a filled shaft gets activated, both by pressing the popup's button and by calling the
 * service directly. The fixture connects a real service and popup controller to state inherited
 * from the base fixture, and steps such as payment, announcement, promotion and chest popup leave
 * a line in one shared journal. Comparing that journal with an expected list therefore checks
 * order as well as content. Work is started with Forget() and moves on when a test runs frames or
 * finishes animations; the final "after rewarded" step also waits for chestClosed whenever a chest
 * popup was shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FieldPopupsFixture.h"
#include "common/ShaftType.h"
#include "common/ShaftTypeExtensions.h"
#include "common/UILocale.h"
#include "field/Shaft.h"
#include "field/ShaftActivationChestRewardsConfig.h"
#include "field/unlock/ShaftActivationService.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/ui/Button.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupController.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"

namespace tobrins::ui::popup::shaftactivate {
namespace {

// Player level 1 (level number 2, whose shafts give the iron chest).
class ShaftActivationTest : public testsupport::FieldPopupsTest {
protected:
    // The members below are already constructed when this body runs, so shaft and service can be
    // used here. Every test starts with a full, inactive shaft at level 0.
    ShaftActivationTest() {
        templates_.Register(std::string(ShaftActivatePopupProvider::TemplateKey),
                            &ShaftActivatePopupProvider::Build);
        Table<ShaftActivatePopupProvider>();
        // Keys are level numbers, one above the zero-based playerLevel: playerLevel 1 reads key 2
        // and gives "iron_chest". Keys above 2 stay absent, which the test without a chest depends
        // on.
        chestRewards[1] = "wooden_chest";
        chestRewards[2] = "iron_chest";
        shaft->SetType(::tobrins::common::ShaftType::Second);
        shaft->SetFillRatio(1.0f);
        shaft->SetLevel(0);
        subscriptions.Add(service.AfterRewarded().Subscribe([this] {
            journal.push_back("after rewarded");
            ++afterRewarded;
        }));
        factory.Register<ShaftActivatePopupController>([this] {
            ShaftActivatePopupController::Services services;
            services.Popups = &popups;
            services.ChestRewards = &chestRewards;
            services.Chests = ChestInfo();
            // Passed as a callback, so a test can change playerLevel after the fixture is built
            // and the popup still sees the new value.
            services.PlayerLevel = [this] { return playerLevel; };
            services.Activation = &service;
            return std::make_shared<ShaftActivatePopupController>(std::move(services));
        });
    }

    // Finishes the opening animations before looking the popup up. The result stays null if no
    // such popup is found, so callers assert on it first.
    ShaftActivatePopupProvider* ShowPopup() {
        popups.CreateController<ShaftActivatePopupController>()->Show(shaft).Forget();
        FinishAnimations();
        ShaftActivatePopupProvider* popup = nullptr;
        popups.TryGetPopupOfType(popup);
        return popup;
    }

    bool ShaftUntouched() const {
        return !shaft->IsActivated() && shaft->FillRatio() == 1.0f && shaft->Level() == 0;
    }
    // Reads the id from the current shaft, so the expected text follows when a test replaces
    // shaft.
    std::string Announced() const { return "announced " + std::to_string(shaft->Id()); }
    std::string Promoted() const { return "promotion " + std::to_string(shaft->Id()); }

    field::ShaftActivationChestRewardsConfig chestRewards;
    std::int32_t playerLevel = 1;
    field::unlock::ShaftActivationService service{
        [this] { return &cardUnlock; }, entityStateChanged, NewCards(), Grants(),
        // What the promotions' start events hear of an activation.
        [this](const field::Shaft& activated) {
            // Must stay the same text as Promoted() builds, or the journal comparisons fail.
            journal.push_back("promotion " + std::to_string(activated.Id()));
        },
        cards};
    std::shared_ptr<field::Shaft> shaft = std::make_shared<field::Shaft>();
};

TEST_F(ShaftActivationTest, AFilledShaftsPopupOffersTheLevelsChestAndAnUnfilledOneOnlyDescribesIt) {
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled" : "not filled");
        shaft->SetFillRatio(filled ? 1.0f : 0.4f);
        // Cleared per pass, so the check below proves that one showing asks for the chest state
        // exactly once.
        statesAsked.clear();
        ShaftActivatePopupProvider* popup = ShowPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ActivateButton()->Owner().ActiveSelf(), filled);
        EXPECT_EQ(popup->NotFilledDescription()->ActiveSelf(), !filled);
        EXPECT_EQ(popup->Header()->TokenValue(),
                  ::tobrins::common::ShaftTypeExtensions::LocaleToken(::tobrins::common::ShaftType::Second));
        EXPECT_TRUE(popup->ChestView()->Owner().ActiveSelf());
        EXPECT_EQ(statesAsked, std::vector<std::string>{"current iron_chest"});
        // The popup has to be gone before the next pass, so that ShowPopup() finds the new one and
        // not this one.
        popup->Close();
        FinishAnimations();
    }
    EXPECT_TRUE(paid.empty());
}

TEST_F(ShaftActivationTest, ActivatingPaysOnceThenAnnouncesTheShaftAndEndsAfterTheChestPopup) {
    ShaftActivatePopupProvider* popup = ShowPopup();
    ASSERT_NE(popup, nullptr);
    platform::ui::Button* activate = popup->ActivateButton();
    // The press disables the button at once, before any frame runs. The second press tests the
    // button's guard, and the direct call after it tests the service's own guard; three requests
    // must give one payment.
    activate->Press();
    EXPECT_FALSE(activate->Interactable());
    activate->Press();
    service.OnActivateClicked(shaft, "iron_chest").Forget();  // a second request while the first runs
    FinishAnimations();

    EXPECT_FALSE(popups.IsAnyPopupOpen());
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].first, "iron_chest");
    EXPECT_EQ(paid[0].second, ::tobrins::common::ChestSource::Shaft);
    EXPECT_TRUE(shaft->IsActivated());
    EXPECT_EQ(shaft->FillRatio(), 0.0f);
    EXPECT_EQ(shaft->Level(), 1);
    EXPECT_EQ(afterRewarded, 0) << "the chest popup is still open";

    // Completes the wait on the chest popup; the frames that follow let the service resume and
    // report "after rewarded".
    chestClosed.TrySetResult();
    RunFrames(2);
    service.OnActivateClicked(shaft, "iron_chest").Forget();  // the shaft is active by now
    EXPECT_EQ(journal, (std::vector<std::string>{"paid iron_chest", Announced(), Promoted(),
                                                 "chest shown iron_chest", "after rewarded"}));
}

TEST_F(ShaftActivationTest, TheChestFollowsThePlayerLevelAndALevelWithoutOneActivatesWithoutAChest) {
    EXPECT_EQ(ShaftActivatePopupController::ChestToGive(&chestRewards, 0), "wooden_chest");
    EXPECT_EQ(ShaftActivatePopupController::ChestToGive(&chestRewards, 1), "iron_chest");

    // Level index 5 is level number 6, which has no entry in chestRewards.
    playerLevel = 5;
    // Must exist before the popup is shown, because the missing entry is logged during showing.
    platform::log::ScopedLogCapture log;
    ShaftActivatePopupProvider* popup = ShowPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log.Contains("shaftActivationChestRewards"));
    EXPECT_TRUE(log.Contains("level 6"));
    EXPECT_FALSE(popup->ChestView()->Owner().ActiveSelf());
    EXPECT_FALSE(popup->ChestName()->Owner().ActiveSelf());
    ASSERT_TRUE(popup->ActivateButton()->Owner().ActiveSelf()) << "no dead button: it still activates";

    popup->ActivateButton()->Press();
    FinishAnimations();
    EXPECT_TRUE(shaft->IsActivated());
    EXPECT_TRUE(paid.empty());
    // With no chest there is no payment and no chest popup, so the flow ends without chestClosed
    // being set.
    EXPECT_EQ(journal, (std::vector<std::string>{Announced(), Promoted(), "after rewarded"}));
}

TEST_F(ShaftActivationTest, AChestThatCannotBeGrantedLeavesTheShaftAndTheCardsAsTheyWere) {
    // The main mode goes first because nothing in the loop leaves the event again. Both passes can
    // share one shaft, since a failed grant must not change it.
    for (const bool eventMode : {false, true}) {
        SCOPED_TRACE(eventMode ? "event" : "main");
        if (eventMode) {
            EnterEvent();
        }
        cardUnlock.ShaftUnlockCards[::tobrins::common::ShaftType::Second] = {"card_a"};
        grantFails = true;
        platform::log::ScopedLogCapture log;

        service.OnActivateClicked(shaft, "iron_chest").Forget();
        RunFrames(3);

        EXPECT_TRUE(ShaftUntouched());
        // -1 is the level of a card still locked; a fresh unlock would read 0.
        EXPECT_EQ(LevelOfCard("card_a"), -1);
        EXPECT_TRUE(journal.empty()) << "nothing announced, no promotion, no popup";
        EXPECT_FALSE(popups.IsAnyPopupOpen());
        EXPECT_EQ(afterRewarded, 0);
        EXPECT_TRUE(log.Contains("iron_chest"));
    }
}

TEST_F(ShaftActivationTest, InAnEventTheShaftsLockedCardsAreShownBeforeTheShaftIsAnnounced) {
    EnterEvent();
    cardUnlock.ShaftUnlockCards[::tobrins::common::ShaftType::Second] = {"card_found", "card_new"};
    // A card that already has a level is not locked, so only "card_new" should appear in the card
    // popup.
    cards.cards.GetItemSafe("card_found").Level = 1;

    service.OnActivateClicked(shaft, "iron_chest").Forget();
    FinishAnimations();

    // The journal stops here because the service is waiting for the card popup to close.
    EXPECT_EQ(journal, (std::vector<std::string>{"paid iron_chest", "cards card_new"}));
    EXPECT_EQ(LevelOfCard("card_new"), 0);
    EXPECT_EQ(LevelOfCard("card_found"), 1);
    // Changed already, announced only once the player has seen the cards.
    EXPECT_TRUE(shaft->IsActivated());
    EXPECT_EQ(shaft->Level(), 1);

    // Closing the card popup releases the announcement, promotion and chest popup; only then does
    // chestClosed let the flow end.
    CloseUnlockPopups();
    RunFrames(2);
    chestClosed.TrySetResult();
    RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"paid iron_chest", "cards card_new", Announced(), Promoted(),
                                                 "chest shown iron_chest", "after rewarded"}));
}

TEST_F(ShaftActivationTest, InAnEventTheChangedShaftIsAnnouncedWhenThereIsNoCardOrTheCardPopupFails) {
    EnterEvent();
    for (const bool popupFails : {false, true}) {
        SCOPED_TRACE(popupFails ? "the card popup fails" : "no card for the type");
        cardUnlock.ShaftUnlockCards.clear();
        if (popupFails) {
            cardUnlock.ShaftUnlockCards[::tobrins::common::ShaftType::Second] = {"card_new"};
        }
        unlockPopupFails = popupFails;
        // The first pass activates its shaft and the service ignores active ones, so each pass
        // needs a new shaft with its type set again.
        shaft = std::make_shared<field::Shaft>();
        shaft->SetType(::tobrins::common::ShaftType::Second);
        journal.clear();
        platform::log::ScopedLogCapture log;

        service.OnActivateClicked(shaft, "iron_chest").Forget();
        RunFrames(3);

        EXPECT_NE(std::find(journal.begin(), journal.end(), Announced()), journal.end());
        EXPECT_NE(std::find(journal.begin(), journal.end(), Promoted()), journal.end());
        // chestClosed is never completed in this test, so the chest popup stays the last entry.
        EXPECT_EQ(journal.back(), "chest shown iron_chest");
        // The error must be logged in the failing pass and be absent from the other.
        EXPECT_EQ(popupFails, log.Contains("card popup broke"));
    }
}

}  // namespace
}  // namespace tobrins::ui::popup::shaftactivate
