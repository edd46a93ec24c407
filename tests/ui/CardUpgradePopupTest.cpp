/*
 * Follows the card upgrade popup from its button's label to what a press leads to: an upgrade, an
 * offer of missing resources, the adventure or the shop. The upgrade itself runs on the fixture's
 * records, while the level-up display, the purchase and the sound are hooks that only record how
 * they were called. The purchase hook returns a task that a test completes by hand, which lets it
 * act while the offer is still pending. Tests set the card's state first, then show the popup,
 * press, and let frames or animations run before reading the outcome.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureService.h"
#include "common/UILocale.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "ui/CardPopupsFixture.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/popup/cardupgrade/CardToAdventurePopupController.h"
#include "ui/popup/cardupgrade/CardToAdventurePopupProvider.h"
#include "ui/popup/cardupgrade/CardUpgradePopupController.h"
#include "ui/popup/cardupgrade/CardUpgradePopupProvider.h"

namespace tobrins::ui::popup::cardupgrade {
namespace {

using tobrins::common::CardType;
using tobrins::common::RarityType;
using tobrins::common::SoundType;

// Counts the requests to enter the adventure and does nothing else, so popups are not closed as a
// side effect of entering it.
class CountingAdventure final : public tobrins::adventure::AdventureService {
public:
    void RunAdventureMode() override { ++runs; }
    int runs = 0;
};

// A common card of the first shaft and a wizard card (found in the adventure mode), with the go-to-adventure
// popup in the factory.
class CardUpgradePopupTest : public testsupport::CardPopupsTest {
protected:
    CardUpgradePopupTest() {
        InitTable(std::string(kMetaTable) +
                      "CardUpgradeProvider_MaxLevel;Highest level\n"
                      "CardUpgradeProvider_Upgrade;Upgrade\n"
                      "CardUpgradeProvider_GoToAdventure;To the adventure\n"
                      "CardUpgradeProvider_GoToStore;To the shop\n",
                  "en");
        SetCards({Card("miner", CardType::FirstShaftManager, RarityType::Common),
                  Card("wizard", CardType::Wizard, RarityType::Rare)});
        Table<CardUpgradePopupProvider>();
        Table<CardToAdventurePopupProvider>();
        // The go-to-adventure popup is opened by the card popup's controller and not by the tests,
        // so its controller has to be available from the factory. The card popup's own controller
        // is built directly below.
        popupFactory_.Register<CardToAdventurePopupController>(
            [this] { return std::make_shared<CardToAdventurePopupController>(popups_, &adventure_); });
    }

    std::shared_ptr<CardUpgradePopupController> Controller() {
        CardUpgradePopupController::Hooks hooks;
        // Keeps the level from before the upgrade, as the hook receives the card as it was.
        hooks.showCardLevelUp = [this](const balance::CardViewModel& before) {
            levelUps_.push_back(before.Level);
        };
        // Notes the card and hands out the same task on every call. It buys nothing, so a test
        // that completes the task with true does not change the player's resources.
        hooks.buyAbsentResources = [this](const std::string& id) {
            buyAsked_.push_back(id);
            return buyAnswer_.Task();
        };
        hooks.playSound = [this](SoundType sound, bool restart) {
            sounds_.push_back(std::to_string(static_cast<int>(sound)) + (restart ? " restart" : ""));
        };
        return std::make_shared<CardUpgradePopupController>(popups_, cardInfo_, windows_, upgrades_,
                                                            uiUnlock_, mode_, mode_, global_, &adventure_,
                                                            std::move(hooks));
    }
    // A popup that is closing counts as not open, so a test cannot press or read a view on its way
    // out.
    CardUpgradePopupProvider* Open() {
        CardUpgradePopupProvider* popup = nullptr;
        return popups_.TryGetPopupOfType(popup) && !popup->IsClosing() ? popup : nullptr;
    }
    void Show(const std::string& id) {
        Controller()->ShowForCard(id);
        FinishAnimations();
    }
    std::string Label() {
        CardUpgradePopupProvider* popup = Open();
        return popup != nullptr ? popup->ActionButton()->ButtonText()->LocalizedValue() : "closed";
    }
    // False means either that no popup is open or that the button did not take the press; a test
    // that needs to know which one has to check Open() too.
    bool Press() {
        CardUpgradePopupProvider* popup = Open();
        return popup != nullptr && popup->ActionButton()->Button()->Press();
    }
    // Counts popups of every type, unlike Open(), which looks for the card popup alone.
    std::size_t OpenCount() const { return popups_.OpenedPopups().size(); }

    CountingAdventure adventure_;
    std::vector<std::int32_t> levelUps_;
    std::vector<std::string> buyAsked_;
    // Stays pending until a test sets its result. It can be completed once, so each test can
    // answer one purchase.
    platform::task::TaskCompletionSource<bool> buyAnswer_;
    std::vector<std::string> sounds_;
};

TEST_F(CardUpgradePopupTest, TheButtonSaysWhatItDoesForTheCardsState) {
    struct Case {
        const char* name;
        std::string id;
        std::int32_t level;
        std::string label;
        bool buttonShown;
        bool maxLevelShown;
        bool requirementsShown;
    };
    // At the highest level the label is still set although the button is hidden. At level 0 the
    // label depends on the card's type: the wizard points to the adventure and the miner to the
    // shop.
    const std::vector<Case> cases{
        {"a found card", "miner", 2, "Upgrade", true, false, true},
        {"a card at its highest level", "miner", 5, "Highest level", false, true, false},
        {"a wizard card not found yet", "wizard", 0, "To the adventure", true, false, false},
        {"another card not found yet", "miner", 0, "To the shop", true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        HoldCard(test.id, test.level);
        Show(test.id);
        CardUpgradePopupProvider* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Label(), test.label);
        EXPECT_EQ(popup->ActionButton()->Owner().ActiveSelf(), test.buttonShown);
        EXPECT_EQ(popup->MaxLevelLabel()->ActiveSelf(), test.maxLevelShown);
        EXPECT_EQ(Shown(popup->Owner(), "Content/Requirements/Root"), test.requirementsShown);
        EXPECT_FALSE(Shown(popup->Owner(), "Content/Parameter/Root/RewardRoot"))
            << "no crystals while the magic level is locked";
        // The next case must find its own popup, so this one is closed and its animation finished
        // first.
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

// A successful upgrade replaces the popup by a new one on the next level, with the level-up of
// the level before and the upgrade sound.
TEST_F(CardUpgradePopupTest, AnUpgradeReopensThePopupOnTheNextLevel) {
    // Exactly the cost of going from level 2 to 3, which is 4 copies and 20 elixir.
    HoldCard("miner", 2, 4);
    SetElixir(20);
    Show("miner");
    CardUpgradePopupProvider* before = Open();
    EXPECT_TRUE(Press());
    EXPECT_FALSE(Press()) << "the closing popup takes no second tap";
    FinishAnimations();
    EXPECT_EQ(LevelOf("miner"), 3);
    // The hook is given the card from before the upgrade, so it records 2 while the card already
    // stands at 3.
    EXPECT_EQ(levelUps_, std::vector<std::int32_t>{2});
    EXPECT_EQ(sounds_, std::vector<std::string>{std::to_string(static_cast<int>(SoundType::UpgradeCard)) +
                                                " restart"});
    CardUpgradePopupProvider* after = Open();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    // The old popup must have left the list and not merely be covered by the new one.
    EXPECT_EQ(OpenCount(), 1u);
}

// A refused upgrade offers what is missing, once however often the button is tapped meanwhile;
// a purchase reopens the popup.
TEST_F(CardUpgradePopupTest, ARefusedUpgradeOffersTheMissingResourcesOnce) {
    // One copy of the four needed, so the upgrade is refused and the purchase hook is called.
    HoldCard("miner", 2, 1);
    Show("miner");
    EXPECT_TRUE(Press());
    // Only single frames are run here, since the purchase task is still unanswered and the second
    // tap has to fall into that wait.
    RunFrames(1);
    // The button accepts the second tap, but the list below still holds one request, so the tap
    // did not start another offer.
    EXPECT_TRUE(Press());
    RunFrames(2);
    EXPECT_EQ(buyAsked_, std::vector<std::string>{"miner"});
    EXPECT_EQ(LevelOf("miner"), 2);
    CardUpgradePopupProvider* before = Open();
    // Completes the pending purchase. The popup is then replaced even though the hook has added no
    // copies and the card is still at level 2.
    buyAnswer_.TrySetResult(true);
    FinishAnimations();
    ASSERT_NE(Open(), nullptr);
    EXPECT_NE(Open(), before);
    EXPECT_EQ(OpenCount(), 1u);
}

TEST_F(CardUpgradePopupTest, AWizardCardShortOfCopiesLeadsToTheAdventure) {
    // 100 elixir covers the 20 needed, so the copies are the only thing missing: 1 held of 4.
    HoldCard("wizard", 2, 1);
    SetElixir(100);
    Show("wizard");
    EXPECT_TRUE(Press());
    FinishAnimations();
    EXPECT_TRUE(buyAsked_.empty()) << "the copies are found in the adventure, not bought";
    CardToAdventurePopupProvider* toAdventure = nullptr;
    ASSERT_TRUE(popups_.TryGetPopupOfType(toAdventure));
    EXPECT_TRUE(toAdventure->GoToAdventureButton()->Press());
    // The request arrives during the press itself, with no frame run in between.
    EXPECT_EQ(adventure_.runs, 1);

    // The card popup stays usable.
    EXPECT_TRUE(Press());
    FinishAnimations();
    // The card popup and two go-to-adventure popups: the first one is still open, because entering
    // the adventure is only counted here, and the second press has opened another.
    EXPECT_EQ(popups_.OpenedPopups().size(), 3u);
}

TEST_F(CardUpgradePopupTest, ANotFoundWizardCardEntersTheAdventure) {
    HoldCard("wizard", 0);
    Show("wizard");
    EXPECT_TRUE(Press());
    EXPECT_EQ(adventure_.runs, 1);
    // Entering the adventure does not close the popup by itself, and no go-to-adventure popup is
    // needed for a card that was never found.
    EXPECT_NE(Open(), nullptr);
}

// A card not found yet leads to the shop's chests once the shop is unlocked; a locked shop does
// nothing, and a shop that fails to open leaves the popup open and ready for another tap.
TEST_F(CardUpgradePopupTest, ANotFoundCardLeadsToTheShopWhenItCanOpen) {
    HoldCard("miner", 0);
    // Level 2 is below the shop's unlock level. The press itself is accepted, but it leaves no
    // trace in the list of shop calls.
    mainLevel_ = 2;
    Show("miner");
    EXPECT_TRUE(Press());
    FinishAnimations();
    EXPECT_TRUE(calls_.empty());
    EXPECT_NE(Open(), nullptr);

    mainLevel_ = 5;
    shopFails_ = true;
    // Emptied so that the error looked for below can only come from this attempt.
    log_.Clear();
    EXPECT_TRUE(Press());
    FinishAnimations();
    // The scroll to the chests is missing from the list, as it follows only a shop that has
    // opened.
    EXPECT_EQ(calls_, std::vector<std::string>{"shop failed"});
    EXPECT_TRUE(log_.Contains("The shop did not open", platform::log::LogLevel::Error));
    ASSERT_NE(Open(), nullptr) << "the popup stays";

    shopFails_ = false;
    calls_.clear();
    EXPECT_TRUE(Press());
    FinishAnimations();
    // The same popup and button now succeed, with the shop opened first and scrolled second. The
    // numbers are the integer values of the window source and the shop category.
    EXPECT_EQ(calls_, (std::vector<std::string>{"shop 6", "scroll 4"}));
    EXPECT_EQ(Open(), nullptr) << "the popups close once the shop is open";
}

}  // namespace
}  // namespace tobrins::ui::popup::cardupgrade
