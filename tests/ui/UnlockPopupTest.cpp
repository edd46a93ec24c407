/*
 * Runs the unlock popup from the controller's Show call until it closes, using the real providers
 * and popup manager over records and configs that the fixture's constructor fills in. A test
 * passes card ids and item types to Show, then alternates FinishAnimations, which lets an entry
 * finish coming in, with TapNext, which asks for the next one, and reads what is on screen through
 * Step. A tap before the animation is over is refused, so that alternation is part of each
 * step-through. The final test leaves the popup aside and makes a reward view from the same card
 * provider.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnrManager.h"
#include "balance/CardInfoProvider.h"
#include "balance/ItemsTestSupport.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/UILocale.h"
#include "config/CardConfig.h"
#include "events/EventsService.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "startup/roots/PopupViewTemplates.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalConfigSet.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/MetaViewsFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/popup/unlock/UnlockPopupController.h"
#include "ui/popup/unlock/UnlockPopupProvider.h"
#include "ui/window/cards/CardProvider.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::popup::unlock {
namespace {

using tobrins::common::LegendaryItemType;
using tobrins::common::RareItemType;

// The player's records (never saved) with two common cards, one of them found at level 2, one rare
// and one legendary item, over the popup manager.
class UnlockPopupTest : public testsupport::MetaViewsTest {
protected:
    // All members are constructed before this body runs, so the configs and records are filled in
    // behind providers and a controller that already exist.
    UnlockPopupTest() {
        // This setting is static and outlives the fixture, which is why the destructor clears it
        // again.
        userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        events::EventsService::SetCurrentEventId("Main");
        InitTable(
            "key;en\n"
            "CardUnlockPopup_HeaderText;New card!\n"
            "CardUnlockPopupBase_HeaderItem;New item!\n"
            "CardProvider_GivenAmount;x{0}\n",
            "en");
        // Each id goes into both the configs and the player's record. The id "ghost" is put in
        // neither, and the unknown-card checks depend on that.
        for (const char* id : {"miner", "digger"}) {
            config::CardConfig card;
            card.Id = id;
            configs_.Cards.Cards.push_back(card);
            mode_.Resource().ReadWrite().Cards.TryUnlockCard(id);
        }
        // Sets digger apart from miner: AnOwnedCardIsDrawnAsNewlyFound needs a card the player
        // already holds.
        mode_.Resource().ReadWrite().Cards.GetItemSafe("digger").Level = 2;
        state::GlobalConfigSet set;
        config::RareItemConfig rare;
        rare.Type = RareItemType::ObstacleReward;
        rare.Levels = {{0, 0, 0, 0.0f, 0}, {10, 100, 5, 0.1f, 2}};
        // std::move is only a cast, so rare.Type can still serve as the key in the same call. The
        // local rare must not be read afterwards.
        set.RareItemsConfig->insert_or_assign(rare.Type, std::move(rare));
        config::LegendaryItemConfig legendary;
        legendary.Type = LegendaryItemType::GeneratorSpeed;
        legendary.Levels = {{0, 0, 0.0f, 0}, {30, 7, 0.5f, 1}};
        set.LegendaryItemsConfig->insert_or_assign(legendary.Type, std::move(legendary));
        // The set is moved away here, so a further item has to be added above this line.
        globalConfigs_.ReplaceConfigs(std::move(set));
        startup::PopupViewTemplates::Register(templates_);
        Table<UnlockPopupProvider>();
    }
    ~UnlockPopupTest() override {
        // Disposing in the destructor body closes the popups while the factory, the controller and
        // the providers are all still alive; member destruction starts only afterwards.
        popups_.Dispose();
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
    }

    // A popup that is playing its closing counts as not open, so callers get null for it just as
    // they do when no popup exists.
    UnlockPopupProvider* Open() {
        UnlockPopupProvider* popup = nullptr;
        return popups_.TryGetPopupOfType(popup) && !popup->IsClosing() ? popup : nullptr;
    }
    // The header and which view shows, or "closed".
    std::string Step() {
        UnlockPopupProvider* popup = Open();
        if (popup == nullptr) {
            return "closed";
        }
        // The first active view in the order card, rare, legendary names the step. With the rare
        // view showing, the result is "New item! rare".
        std::string view = popup->CardView()->Owner().ActiveSelf()            ? "card"
                           : popup->RareItemView()->Owner().ActiveSelf()      ? "rare"
                           : popup->LegendaryItemView()->Owner().ActiveSelf() ? "legendary"
                                                                              : "none";
        return popup->Header()->LocalizedValue() + " " + view;
    }
    // False means either that no popup is open or that the button refused the press. A test that
    // needs to tell these apart checks Open first.
    bool TapNext() {
        UnlockPopupProvider* popup = Open();
        return popup != nullptr && popup->NextButton()->Press();
    }

    // Members are constructed in this order and destroyed in reverse. Later ones are built from
    // earlier ones, such as mode_ from configs_, saver_, global_ and globalConfigs_, so moving a
    // line up can hand over an object that is not constructed yet.
    platform::device::test_support::TemporaryDirectory directory_;
    analytics::AnrManager anr_;
    userdata::UserDataSaver saver_{anr_};
    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    state::UserDataContainer mode_{configs_, saver_, global_, globalConfigs_};
    balance::test_support::GlobalItems items_{global_};
    balance::CardInfoProvider cards_{mode_.Resource(), global_, configs_.Cards, configs_.CardsUpgradeCosts,
                                     configs_.CardsUpgradeRewards};
    balance::RareItemsInfoProvider rareItems_{items_, globalConfigs_, global_, global_.GlobalResources()};
    balance::LegendaryItemsInfoProvider legendaryItems_{items_, global_, globalConfigs_, configs_.Parameters};
    PopupControllerFactory factory_;
    // The lambda captures the fixture and looks a template up when it is called, so templates
    // registered later, in the constructor body, are found too.
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    UnlockPopupController controller_{popups_, cards_, rareItems_, legendaryItems_};
};

// Every entry in order, one per tap once its show animation is over; the last tap closes.
TEST_F(UnlockPopupTest, CardsThenItemsAreSteppedThroughOnePerTap) {
    platform::task::Task<> shown = controller_.Show({"miner", "digger"}, {RareItemType::ObstacleReward},
                                                    {LegendaryItemType::GeneratorSpeed});
    ASSERT_TRUE(shown.IsCompleted()) << "the show completes once the first entry is up";
    shown.GetResult();
    std::vector<std::string> steps{Step()};
    // Four entries take four taps: the first three bring in digger, the rare item and the
    // legendary item, and the fourth closes. With the step read before the loop this makes five
    // results.
    for (int tap = 0; tap < 4; ++tap) {
        // The wait before the tap makes the current entry ready to take it; the wait after it lets
        // the next entry or the closing finish before Step reads.
        FinishAnimations();
        EXPECT_TRUE(TapNext());
        FinishAnimations();
        steps.push_back(Step());
    }
    // Both cards read the same here, so this list does not prove which came first.
    // TapsWhileAnEntryComesInAreIgnored checks the id after a tap.
    EXPECT_EQ(steps, (std::vector<std::string>{"New card! card", "New card! card", "New item! rare",
                                               "New item! legendary", "closed"}));
}

TEST_F(UnlockPopupTest, NothingToShowOpensNothing) {
    platform::task::Task<> shown = controller_.Show({});
    EXPECT_TRUE(shown.IsCompleted());
    // Running on after the task has completed also catches a popup that would open late.
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

// A tap during the show animation, or a second one before the next entry is up, skips nothing.
TEST_F(UnlockPopupTest, TapsWhileAnEntryComesInAreIgnored) {
    platform::task::Task<> shown = controller_.Show({"miner", "digger"}, {RareItemType::ObstacleReward}, {});
    // Two frames put the test inside the show animation without ending it.
    RunFrames(2);
    EXPECT_FALSE(TapNext()) << "the first entry is still coming in";
    FinishAnimations();
    UnlockPopupProvider* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(TapNext());
    // No frame runs between the two taps, so the second arrives before digger is up.
    EXPECT_FALSE(TapNext());
    FinishAnimations();
    // Had the second tap been counted or queued, the popup would have moved past digger and this
    // would read "New item! rare".
    EXPECT_EQ(Step(), "New card! card");
    EXPECT_EQ(popup->CardView()->Id(), "digger");
}

// The popup draws every card as just found, also one the player has held for a while.
TEST_F(UnlockPopupTest, AnOwnedCardIsDrawnAsNewlyFound) {
    platform::task::Task<> shown = controller_.Show({"digger"});
    FinishAnimations();
    UnlockPopupProvider* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CardView()->Id(), "digger");
    EXPECT_TRUE(Shown(popup->CardView()->Owner(), "Root/NotFound"));
    // The provider still reports the card as found, so the new look comes from the popup and not
    // from a change to the player's record.
    EXPECT_EQ(cards_.GetCardViewModel("digger").State, userdata::LockingState::Found);
}

// A card the configs lost is logged and left out; the others are still shown.
TEST_F(UnlockPopupTest, AnUnknownCardIsLeftOut) {
    // The unknown id comes first, so the opening entry has to be miner and not an empty step.
    platform::task::Task<> shown = controller_.Show({"ghost", "miner"});
    FinishAnimations();
    EXPECT_EQ(Step(), "New card! card");
    EXPECT_EQ(Open()->CardView()->Id(), "miner");
    EXPECT_TRUE(log_.Contains("ghost"));
    FinishAnimations();
    // A single tap is enough to close, which shows that ghost took no place in the sequence.
    EXPECT_TRUE(TapNext());
    FinishAnimations();
    EXPECT_EQ(Step(), "closed");
}

// A card reward is the card view at the reward scale, hidden, with the copies given, drawn as the
// player holds the card; a card the configs do not know makes no view.
TEST_F(UnlockPopupTest, ACardRewardIsTheCardViewAtTheRewardScale) {
    const rewards::RewardViewCreator creator{std::make_shared<rewards::UIViewTemplateProvider>(), nullptr,
                                             &cards_};
    const std::shared_ptr<platform::engine::GameObject> view = creator.CreateView(
        creator.CreateCardItem("digger", platform::numeric::BigInteger(3)), place_->GetScene());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_FLOAT_EQ(view->GetTransform().localScale.x, rewards::RewardViewCreator::CardRewardScale);
    auto* card = view->GetComponent<window::cards::CardProvider>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Id(), "digger");
    // The table's "x{0}" takes the amount, so 3 copies read "x3".
    EXPECT_EQ(TextOf(*view, "Root/GivenAmount/Label"), "x3");
    // CreateCardItem accepts the unknown id; it is CreateView that answers with null, so its
    // result has to be checked before use.
    EXPECT_EQ(creator.CreateView(creator.CreateCardItem("ghost", platform::numeric::BigInteger(1)),
                                 place_->GetScene()),
              nullptr);
}

}  // namespace
}  // namespace tobrins::ui::popup::unlock
