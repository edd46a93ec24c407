/*
 * Drives the popup that sells missing resources for gems, and the shop helpers that use the same
 * view or guard real-money purchases. The fixture joins the popup's controller to the purchase
 * controller and the player's records, so a pressed button moves balances that a test can read
 * back. Effects outside the popup go into one shared list, calls_: the purchase report, the elixir
 * given, and the shop's opening and scrolling. A typical test sets the balances, asks for a popup,
 * finishes the animations, presses a button, and then compares the returned task, the list and the
 * balances.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "balance/ItemsTestSupport.h"
#include "balance/MainLocaleInfo.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/CardType.h"
#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "common/UILocale.h"
#include "config/RareItemConfig.h"
#include "events/EventServiceHelper.h"
#include "meta/GetAbsentResourceConfig.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/ResourceTaker.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "shop/PurchaseController.h"
#include "state/GlobalConfigSet.h"
#include "ui/CardPopupsFixture.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesPopupController.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesProvider.h"
#include "ui/popup/commonpopups/InfoPopupProvider.h"
#include "ui/shop/ShopUtilities.h"
#include "userdata/HardResource.h"
#include "userdata/RareItemResource.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::ui::popup::buyabsent {
namespace {

using platform::numeric::BigInteger;
using tobrins::common::CardType;
using tobrins::common::RarityType;

// Gives elixir as the game's giver does, and notes the source it was given for.
class ElixirGiver final : public meta::rewards::ResourceGiver {
public:
    // Both arguments are kept as references, so the elixir record and the list must outlive the
    // giver. The fixture passes members of its base class, which are destroyed after its own.
    ElixirGiver(userdata::ElixirResource& elixir, std::vector<std::string>& calls)
        : elixir_(elixir), calls_(calls) {}
    // The line is written before the balance changes, and it holds only the amount and the source:
    // 15 elixir from this popup reads "elixir 15 buy_absent". The sound flag is passed on but not
    // noted.
    void GiveElixir(const userdata::ResourceGiverData& data) override {
        calls_.push_back("elixir " + data.Amount.ToString() + " " + data.Source);
        elixir_.IncrementWithRedraw(data.Amount, data.IsWithSound);
    }

private:
    userdata::ElixirResource& elixir_;
    std::vector<std::string>& calls_;
};

// A common card at level 2 with one copy and 5 elixir: its level 3 wants 4 copies and 20 elixir,
// so 3 copies (at 0.5, 2 gems) and 15 elixir (at 0.05, 1 gem) are missing, 3 gems in all.
class BuyAbsentResourcesPopupTest : public testsupport::CardPopupsTest {
protected:
    BuyAbsentResourcesPopupTest() {
        // Each row is a key and its text, with {0} as the place of the amount. Expected strings in
        // the tests are built from these rows: 3 copies and 15 elixir give "3 cards 15 elixir".
        InitTable(std::string(kMetaTable) +
                      "SimpleText;{0}\n"
                      "RubyFormat;{0} gems\n"
                      "ElixirFormat;{0} elixir\n"
                      "CardFormat;{0} cards\n"
                      "CrystalFormat;{0} crystals\n"
                      "RareItemFormat;{0} scrolls\n"
                      "BuyNotEnoughResources_Header;Missing\n"
                      "BuyNotEnoughResources_Button;Buy\n"
                      "BuyNotEnoughResources_RubiesHeader;Not enough gems\n"
                      "BuyNotEnoughResources_RubiesButton;To the shop\n"
                      "BuyNotEnoughResources_RubiesDescription;You need\n",
                  "en");
        templates_.Register(std::string(BuyAbsentResourcesProvider::TemplateKey),
                            &BuyAbsentResourcesProvider::Build);
        Table<BuyAbsentResourcesProvider>();
        SetCards({Card("miner", CardType::FirstShaftManager, RarityType::Common),
                  Card("epic", CardType::SecondShaftManager, RarityType::Epic)});
        // Both cards stand at level 2 with one copy, so both lack three copies of the four that
        // level 3 wants. What sets them apart for the tests is their type and rarity.
        HoldCard("miner", 2, 1);
        HoldCard("epic", 2, 1);
        SetElixir(5);
        prices_.AbsentElixirPrice = 0.05f;
        // Common is the one rarity given a price. The test that expects no offer for the epic card
        // relies on there being no Epic entry here.
        prices_.AbsentCardPrice.insert_or_assign(RarityType::Common, 0.5f);
    }

    // Replaces the balance instead of adding to it, so a test can call it again halfway to top the
    // player up.
    void SetGems(std::int64_t gems) { global_.HardResource().ReadWrite().ResetWithRedraw(BigInteger(gems)); }
    BigInteger Gems() { return global_.HardResource().ReadOnly().Value(); }

    // Builds a new controller on each call, over the fixture's own members. The services are plain
    // pointers and the report callback captures the fixture, so a controller must not be used
    // after the fixture is gone.
    std::shared_ptr<BuyAbsentResourcesPopupController> Controller() {
        BuyAbsentResourcesPopupController::Services services;
        services.Popups = &popups_;
        services.Windows = &windows_;
        services.Cards = &cardInfo_;
        services.RareItems = &rareItems_;
        services.Gems = &global_;
        services.Locale = &locale_;
        services.UiUnlock = &uiUnlock_;
        services.Prices = &prices_;
        services.Purchases = &purchases_;
        // Turns the purchase report into one line with the prices in the order of the list: copies
        // for 2 gems and elixir for 1 give "report 2 1". The resource itself is left out of the
        // line.
        services.OnAbsentResourcePurchased =
            [this](const BuyAbsentResourcesPopupController::AbsentResources& list) {
                std::string line = "report";
                for (const auto& [resource, price] : list) {
                    line += " " + price.ToString();
                }
                calls_.push_back(line);
            };
        return std::make_shared<BuyAbsentResourcesPopupController>(std::move(services));
    }

    // The open popups of the view, earliest first.
    std::vector<BuyAbsentResourcesProvider*> Open() {
        // Asks for a popup by type and then for the last opened one, so the list holds two entries
        // at most. When a single popup is open both lookups find the same object, and the
        // comparison with the first keeps it from being listed twice. Popups that are already
        // closing are skipped.
        std::vector<BuyAbsentResourcesProvider*> open;
        BuyAbsentResourcesProvider* first = nullptr;
        if (popups_.TryGetPopupOfType(first) && !first->IsClosing()) {
            open.push_back(first);
        }
        if (auto* last = dynamic_cast<BuyAbsentResourcesProvider*>(popups_.LastOpenedPopup());
            last != nullptr && last != first && !last->IsClosing()) {
            open.push_back(last);
        }
        return open;
    }
    static std::string Text(BuyAbsentResourcesProvider& popup, std::string_view path) {
        return TextOf(popup.Owner(), path);
    }
    // A part that does not exist and a part that is hidden both give false, so a false result
    // alone does not prove that the template has the part.
    static bool Shown(BuyAbsentResourcesProvider& popup, std::string_view path) {
        platform::engine::GameObject* part = popup.Owner().FindChild(path);
        return part != nullptr && part->ActiveInHierarchy();
    }
    // Finishes the animations after the press, so callers can read the answer and the open popups
    // straight away. A failed assertion leaves only this helper; the test itself goes on.
    void PressAction(BuyAbsentResourcesProvider& popup) {
        ASSERT_TRUE(popup.ActionButton()->Button()->Press());
        FinishAnimations();
    }
    void PressClose(BuyAbsentResourcesProvider& popup) {
        ASSERT_TRUE(popup.CloseButton()->Press());
        FinishAnimations();
    }

    // The order of these members matters: each is built from those above it or from the base
    // fixture. The taker needs the utility, and the purchase controller needs the giver and the
    // taker.
    balance::MainLocaleInfo locale_;
    balance::test_support::GlobalItems items_{global_};
    balance::RareItemsInfoProvider rareItems_{items_, globalConfigs_, global_, global_.GlobalResources()};
    meta::GetAbsentResourceConfig prices_;
    meta::rewards::ResourceUtility utility_{global_, mode_};
    ElixirGiver giver_{mode_.ElixirResource(), calls_};
    meta::rewards::ResourceTaker taker_{utility_};
    // The services are filled in by a lambda that is called on the spot, because the controller
    // takes them complete in its constructor.
    tobrins::shop::PurchaseController purchases_{[this] {
        tobrins::shop::PurchaseController::Services services;
        services.Giver = &giver_;
        services.Taker = &taker_;
        services.Crystals = &global_;
        return services;
    }()};
};

// The offer names what is missing and its price; exactly the price buys it: the copies and the
// elixir arrive, the gems are gone and the purchase is reported per resource.
TEST_F(BuyAbsentResourcesPopupTest, TheExactPriceBuysWhatIsMissing) {
    // Each price is rounded up by itself: 3 copies at 0.5 make 1.5, so 2 gems, and 15 elixir at
    // 0.05 make 0.75, so 1 gem. Three gems therefore leave nothing over.
    SetGems(3);
    auto controller = Controller();
    platform::task::Task<bool> answer = controller->ShowForCard("miner");
    FinishAnimations();
    std::vector<BuyAbsentResourcesProvider*> open = Open();
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(open.size(), 1U);
    BuyAbsentResourcesProvider& popup = *open.front();
    EXPECT_EQ(popup.Header()->LocalizedValue(), "Missing");
    EXPECT_EQ(Text(popup, "Content/AbsentItems"), "3 cards 15 elixir");
    EXPECT_EQ(Text(popup, "Content/Price"), "3 gems");
    EXPECT_EQ(Text(popup, "Content/Resources/Card/Text"), "3");
    EXPECT_EQ(Text(popup, "Content/Resources/Elixirs/Text"), "15");
    EXPECT_FALSE(Shown(popup, "Content/NotEnoughRubies"));

    PressAction(popup);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.GetResult());
    // The report comes before the elixir is given. The three copies leave no line of their own,
    // since the giver notes elixir only; they are checked on the card's record below.
    EXPECT_EQ(calls_, (std::vector<std::string>{"report 2 1", "elixir 15 buy_absent"}));
    EXPECT_EQ(Gems(), BigInteger(0));
    // One copy held and three bought make 4, and 5 elixir with 15 bought make 20, exactly what
    // level 3 asks for. Buying does not upgrade the card or spend these amounts.
    EXPECT_EQ(mode_.CardContainer().GetItemSafe("miner").Value(), BigInteger(4));
    EXPECT_EQ(mode_.ElixirResource().Value(), BigInteger(20));
    EXPECT_TRUE(Open().empty());
}

// One gem short: the gem offer opens over the popup for the missing gem; declining it leaves the
// popup waiting, and once the gems are there the same button buys.
TEST_F(BuyAbsentResourcesPopupTest, OneGemShortOffersTheMissingGemAndADeclineKeepsWaiting) {
    SetGems(2);
    auto controller = Controller();
    platform::task::Task<bool> answer = controller->ShowForCard("miner");
    FinishAnimations();
    // The reference is used again after the gem offer has come and gone, which works because this
    // popup stays open underneath. Calling at() makes the test fail with an exception if no popup
    // opened.
    BuyAbsentResourcesProvider& popup = *Open().at(0);
    PressAction(popup);

    std::vector<BuyAbsentResourcesProvider*> open = Open();
    ASSERT_EQ(open.size(), 2U);
    BuyAbsentResourcesProvider& offer = *open.back();
    EXPECT_TRUE(Shown(offer, "Content/NotEnoughRubies"));
    EXPECT_FALSE(Shown(offer, "Content/AbsentItems"));
    EXPECT_FALSE(Shown(offer, "Content/Resources"));
    // The offer shows the gap and not the whole price: 3 gems wanted less 2 held is 1.
    EXPECT_EQ(Text(offer, "Content/NotEnoughRubies/Gems/Text"), "1");
    EXPECT_EQ(offer.Header()->LocalizedValue(), "Not enough gems");
    EXPECT_EQ(offer.ActionButton()->ButtonText()->LocalizedValue(), "To the shop");

    PressClose(offer);
    // Declining the gem offer does not settle the first question: the task is still pending and no
    // gems have been taken.
    EXPECT_FALSE(answer.IsCompleted());
    EXPECT_EQ(Open().size(), 1U);
    EXPECT_EQ(Gems(), BigInteger(2));

    // The popup is not reopened here, so the second press has to look at the new balance and not
    // at the one from when it was shown.
    SetGems(3);
    PressAction(popup);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.GetResult());
    EXPECT_EQ(Gems(), BigInteger(0));
}

// A yes to the gem offer closes every popup and opens the shop at its gems; nothing is bought.
TEST_F(BuyAbsentResourcesPopupTest, TakingTheGemOfferLeadsToTheShopsGems) {
    SetGems(0);
    auto controller = Controller();
    platform::task::Task<bool> answer = controller->ShowForCard("miner");
    FinishAnimations();
    PressAction(*Open().at(0));
    // The second entry is the gem offer, which the press on the first popup has just opened.
    PressAction(*Open().at(1));
    ASSERT_TRUE(answer.IsCompleted());
    // The player said yes to the gem offer, but the answer tells whether the missing resources
    // were bought, and they were not.
    EXPECT_FALSE(answer.GetResult());
    // The numbers are the integer values of the window source and the shop category, as the
    // fixture's shop writes them. The opening is noted before the scrolling.
    EXPECT_EQ(calls_, (std::vector<std::string>{"shop 3", "scroll 1"}));
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(mode_.CardContainer().GetItemSafe("miner").Value(), BigInteger(1));
}

// No popup, false at once: while the shop is locked, and when nothing missing has a price (the
// epic card's copies are not priced, and its elixir is there).
TEST_F(BuyAbsentResourcesPopupTest, NothingIsOfferedWhileLockedOrWithNothingPricedMissing) {
    // With 100 gems and 500 elixir, neither the price nor the elixir can be the reason for a
    // missing offer. The miner still lacks three priced copies, so in the first case it is the
    // lock that stops the popup.
    SetGems(100);
    SetElixir(500);
    struct Case {
        const char* name;
        std::string card;
        std::int32_t mainLevel;
    };
    for (const Case& c : {Case{"locked", "miner", 1}, Case{"unpriced copies only", "epic", 5}}) {
        SCOPED_TRACE(c.name);
        // Level 1 is below the shop's unlock level and 5 is above it, so the second case gets past
        // the lock and ends at the missing price.
        mainLevel_ = c.mainLevel;
        platform::task::Task<bool> answer = Controller()->ShowForCard(c.card);
        FinishAnimations();
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_FALSE(answer.GetResult());
        EXPECT_TRUE(Open().empty());
    }
    EXPECT_EQ(Gems(), BigInteger(100));
}

// The close button answers false and changes nothing.
TEST_F(BuyAbsentResourcesPopupTest, CloseAnswersFalseAndBuysNothing) {
    // 50 gems would easily cover the price of 3, so the purchase fails to happen because of the
    // close button alone.
    SetGems(50);
    auto controller = Controller();
    platform::task::Task<bool> answer = controller->ShowForCard("miner");
    FinishAnimations();
    PressClose(*Open().at(0));
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.GetResult());
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(Gems(), BigInteger(50));
    EXPECT_TRUE(Open().empty());
}

// The shop's gem offer: a yes closes the popups and opens the shop at its gems, a no does nothing.
TEST_F(BuyAbsentResourcesPopupTest, TheShopsGemOfferOpensTheShopAtItsGemsOnYesOnly) {
    events::EventServiceHelper events;
    // The last argument says whether the main game is running; here it always is.
    shop::ShopUtilities utilities(events, popups_, windows_, [] { return true; });
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // The list is shared by both rounds, so it is emptied to compare what this round alone
        // wrote.
        calls_.clear();
        platform::task::Task<> offer = utilities.OfferToBuyRubiesAsync(BigInteger(1234567));
        FinishAnimations();
        std::vector<BuyAbsentResourcesProvider*> open = Open();
        ASSERT_EQ(open.size(), 1U);
        // The amount is shown in short form: 1234567 becomes "1.23M".
        EXPECT_EQ(Text(*open[0], "Content/NotEnoughRubies/Gems/Text"), "1.23M");
        if (yes) {
            PressAction(*open[0]);
        } else {
            PressClose(*open[0]);
        }
        ASSERT_TRUE(offer.IsCompleted());
        // The source value differs from the one the card's popup passes, 9 here against 3 there,
        // while the category is the same.
        const std::vector<std::string> shop{"shop 9", "scroll 1"};
        EXPECT_EQ(calls_, yes ? shop : std::vector<std::string>());
        EXPECT_TRUE(Open().empty());
    }
}

// A rare item short of scrolls and crystals: only the crystals have a price (0.2 each when the
// config leaves them at 0), so only they are listed and sold; the scrolls stay short.
TEST_F(BuyAbsentResourcesPopupTest, ARareItemIsSoldItsCrystalsButNotItsScrolls) {
    state::GlobalConfigSet set;
    config::RareItemConfig rare;
    rare.Type = tobrins::common::RareItemType::ObstacleReward;
    rare.RandomScrollFormula = "weight";
    // The item is at level 0, so the second row holds the cost of its next level. Its 100 crystals
    // less the 40 held leave 60 missing, and 60 at 0.2 make 12 gems.
    rare.Levels = {{0, 0, 0, 0.0f, 0}, {10, 100, 5, 0.1f, 2}};
    set.RareItemsConfig->insert_or_assign(rare.Type, std::move(rare));
    globalConfigs_.ReplaceConfigs(std::move(set));
    userdata::GlobalResourcesData& resources = global_.GlobalResources().ReadWrite();
    // The reference is kept to the end of the test, where it shows that the purchase left the 4
    // scrolls as they were.
    userdata::RareItemResource& item =
        resources.RareItems.GetItemSafe(tobrins::common::RareItemType::ObstacleReward);
    item.Level = 0;
    item.SetValue(BigInteger(4));
    resources.Crystals.SetValue(BigInteger(40));
    SetGems(12);

    auto controller = Controller();
    platform::task::Task<bool> answer =
        controller->ShowForRareItem(tobrins::common::RareItemType::ObstacleReward);
    FinishAnimations();
    BuyAbsentResourcesProvider& popup = *Open().at(0);
    EXPECT_EQ(Text(popup, "Content/AbsentItems"), "60 crystals");
    EXPECT_EQ(Text(popup, "Content/Price"), "12 gems");
    EXPECT_FALSE(Shown(popup, "Content/Resources/Card"));
    // Crystals are shown in the same slot of the view that the card's popup uses for elixir, while
    // the card slot stays hidden.
    EXPECT_EQ(Text(popup, "Content/Resources/Elixirs/Text"), "60");

    PressAction(popup);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.GetResult());
    // One price is reported because one resource was sold. No elixir line follows, since crystals
    // do not pass through the elixir giver.
    EXPECT_EQ(calls_, std::vector<std::string>{"report 12"});
    EXPECT_EQ(global_.GlobalResources().ReadOnly().Crystals.Value(), BigInteger(100));
    EXPECT_EQ(item.Value(), BigInteger(4));
    EXPECT_EQ(Gems(), BigInteger(0));
}

// An event helper that says whether the event is about to end.
class EndingEvent final : public events::EventServiceHelper {
public:
    explicit EndingEvent(bool endsSoon) : endsSoon_(endsSoon) {}
    bool WillEventBeOverSoon() const override { return endsSoon_; }

private:
    bool endsSoon_;
};

// Real money may be spent in the main game and in an event that is not about to end; near an
// event's end the gate says no and tells the player why.
TEST_F(BuyAbsentResourcesPopupTest, RealMoneyIsRefusedOnlyNearALiveEventsEnd) {
    InitTable(std::string(kMetaTable) +
                  "ShopPopup_WillEventBeOverSoon;Purchases are closed until the event is over\n"
                  "ShopPopup_WillEventBeOverSoonHeader;The event ends soon\n"
                  "InfoPopup_Ok;OK\n",
              "en");
    Table<commonpopups::InfoPopupProvider>();
    struct Case {
        const char* name;
        bool mainMode;
        bool endsSoon;
        bool allowed;
    };
    // In the first case the event is about to end and the purchase is still allowed, so the main
    // game outweighs the event's state. The other two differ only in whether the end is near.
    for (const Case& c : {Case{"main game", true, true, true}, Case{"event going on", false, false, true},
                          Case{"event about to end", false, true, false}}) {
        SCOPED_TRACE(c.name);
        EndingEvent events(c.endsSoon);
        const bool mainMode = c.mainMode;
        shop::ShopUtilities utilities(events, popups_, windows_, [mainMode] { return mainMode; });
        EXPECT_EQ(utilities.CanBuyWithRealMoney(), c.allowed);
        FinishAnimations();
        commonpopups::InfoPopupProvider* info = nullptr;
        // The explanation must be open exactly when the purchase is refused; an allowed purchase
        // shows no popup.
        EXPECT_EQ(popups_.TryGetPopupOfType(info), !c.allowed);
        if (info != nullptr) {
            EXPECT_EQ(info->Header()->LocalizedValue(), "The event ends soon");
            EXPECT_EQ(info->Description()->LocalizedValue(), "Purchases are closed until the event is over");
            // The popup is closed so that a case placed after a refusal would not find this one
            // still open.
            popups_.CloseAllPopups();
            FinishAnimations();
        }
    }
}

}  // namespace
}  // namespace tobrins::ui::popup::buyabsent
