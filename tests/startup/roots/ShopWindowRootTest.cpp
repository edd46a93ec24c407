/*
 * Boots the game for each test, opens the shop window in it, nearly always by pressing the HUD's
 * button, and checks what the window shows and what its buttons do to gems, click counts and
 * dumped events. BootGame must come first: it registers the shop window together with parts_, the
 * test's handle on the real-money gate, the counted clicks and the offerwall, which tests may
 * change while the window is open. OpenFromHud then returns the built window or null. On null a
 * test skips if the log reports a missing template and fails otherwise.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsDumpFields.h"
#include "PortalSequenceTap.h"
#include "RootsTestSupport.h"
#include "ShopWindowWiring.h"
#include "balance/GemsInfoProvider.h"
#include "config/ShopConfig.h"
#include "field/Portal.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogMessage.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "promotions/PromotionsController.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/nodes/activities/ITutorialShop.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestopen/ChestOpenPopupProvider.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/promotions/PromotionView.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/shop/ShopCategoryView.h"
#include "ui/window/shop/ShopChestItemViewProvider.h"
#include "ui/window/shop/ShopFreeChestItemViewProvider.h"
#include "ui/window/shop/ShopGemItemViewProvider.h"
#include "ui/window/shop/ShopOfferwallView.h"
#include "ui/window/shop/ShopTimePotionItemViewProvider.h"
#include "ui/window/shop/ShopWindowController.h"
#include "ui/window/shop/ShopWindowProvider.h"
#include "userdata/HardResource.h"

namespace tobrins::startup {
namespace {

using platform::engine::GameObject;
using platform::numeric::BigInteger;
using tobrins::shop::ShopCategoryType;
using ui::window::shop::ShopCategoryView;
using ui::window::shop::ShopWindowProvider;

// The shop in the game on the default pack, opened from the HUD.
class ShopWindowRootTest : public test_support::RootsFixture {
protected:
    // Returns void because the ASSERT macros inside leave a function with a plain return. The save
    // must be written before Boot for the game to start from it, and other start files, such as
    // the consent file, must likewise be written before this is called.
    void BootGame(const char* persistent = R"({"Level":2})") {
        Write("Main/persistent.json", persistent);
        Boot();
        ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
        RunFrames(10);
        // The parts take the running game, so they can be made only once it is ready, and the
        // window is registered before any test tries to open it.
        parts_ = std::make_unique<test_support::ShopWindowParts>(*Game());
        test_support::RegisterShopWindow(*Game(), *parts_);
        // Popups are closed only after the interface is unblocked, so that those shown at the
        // start are gone before a test presses buttons or looks for a popup of its own.
        ASSERT_TRUE(
            RunUntil([this] { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }, 240));
        Game()->Popups().PopupController().CloseAllPopups();
        RunFrames(30);
    }

    ui::window::WindowController& Windows() { return Game()->Windows().WindowController(); }

    // Ends the level through its portal, tapping through what follows as a player would, until an
    // offer is on sale.
    bool NextLevelWithAnOffer() {
        Game()->Portal().PortalActivationLogic().OnPortalActivation(std::make_shared<field::Portal>());
        // The condition does work as well as checking: each poll presses at most one button that
        // the portal sequence waits for, then asks whether an offer has come up. It returns false
        // if none is on sale within the limit.
        return RunUntil(
            [this] {
                if (const test_support::PortalSequenceTap tap = test_support::NextPortalSequenceTap(*Game());
                    tap.button != nullptr) {
                    tap.button->Press();
                }
                return !Game()->Promotions().PromotionsController().AllPromotionsToShopView().empty();
            },
            3000);
    }

    BigInteger Gems() { return root_->Records().GlobalUserDataContainer().HardResource().ReadOnly().Value(); }
    void SetGems(int gems) {
        root_->Records().GlobalUserDataContainer().HardResource().ReadWrite().SetValue(BigInteger(gems));
    }

    // Presses the HUD's shop button and waits until every category is built.
    ShopWindowProvider* OpenFromHud() {
        // Null comes back in two cases: the HUD has no shop button, which is also recorded as a
        // failure here, or the shop was not shown in time, which is left to the caller to judge as
        // a skip or a failure.
        ui::window::gamehud::BottomHudComponentWindow* bottom = nullptr;
        if (!Windows().TryGetOpenedWindowOfType(bottom) || bottom->Shop() == nullptr ||
            bottom->Shop()->Button() == nullptr) {
            ADD_FAILURE() << "the HUD has a shop button";
            return nullptr;
        }
        bottom->Shop()->Button()->Press();
        ShopWindowProvider* shop = nullptr;
        // An open window is not enough. It is found while its categories are still being built,
        // and its controller may not be set yet, so the wait goes on until the controller reports
        // it as shown.
        const bool shown = RunUntil(
            [&] {
                return Windows().TryGetOpenedWindowOfType(shop) && shop->Controller() != nullptr &&
                       shop->Controller()->IsShown().Value();
            },
            240);
        RunFrames(30);
        return shown ? shop : nullptr;
    }

    // A game whose window templates have no shop yet cannot open it: the template registry says so.
    bool ShopTemplateMissing() const {
        // Searches the captured log, so it is meaningful only after an attempt to open the shop.
        // Tests call it when the window is null, to tell a pack without the template from a shop
        // that failed to open.
        return std::any_of(log_.Messages().begin(), log_.Messages().end(),
                           [](const platform::log::LogMessage& message) {
                               return message.text.find("No view template 'ShopWindow'") != std::string::npos;
                           });
    }

    // The upper edge of an object on the screen, and the shop's scrolled area.
    static float TopOf(GameObject& object) {
        // The rectangle's y is its lower edge and grows upwards, so the top is y plus height: y
        // 100 with height 50 gives 150.
        const platform::ui::Rect area = platform::ui::RectTransform::Of(object).ScreenRect();
        return area.y + area.height;
    }
    static GameObject& Viewport(ShopWindowProvider& shop) {
        return *shop.ScrollRect()->Owner().FindChild("Viewport");
    }

    // The categories as they stand in the window, top to bottom.
    static std::vector<ShopCategoryType> Order(ShopWindowProvider& shop) {
        // Reads the order from the child objects and not from the Categories map, whose order says
        // nothing about the layout. Children without a category view, such as an offerwall banner,
        // are passed over, while hidden categories are still listed because activity is not
        // checked.
        std::vector<ShopCategoryType> order;
        for (GameObject* child : shop.CategoriesRoot()->Children()) {
            if (const auto* category = child->GetComponent<ShopCategoryView>()) {
                order.push_back(category->View().Type);
            }
        }
        return order;
    }

    // Collects the direct children of a category that carry the given component, in the order they
    // stand. The type matters where a category mixes kinds: Chests holds both paid chest views and
    // the free chest's view. The category must exist, since at throws for an unknown key, and the
    // pointers are borrowed from the window's objects.
    template <typename Item>
    static std::vector<Item*> Items(ShopWindowProvider& shop, ShopCategoryType type) {
        std::vector<Item*> items;
        GameObject* root = shop.Categories().at(type)->ItemsRoot();
        for (GameObject* child : root->Children()) {
            if (auto* item = child->GetComponent<Item>()) {
                items.push_back(item);
            }
        }
        return items;
    }

    // Null until BootGame fills it, because it needs the running game. Clicks must therefore not
    // be called earlier.
    std::unique_ptr<test_support::ShopWindowParts> parts_;
    using Click = std::pair<std::string, ShopCategoryType>;
    // Refers to the live list, so a test sees clicks counted after it was first read. Each entry
    // pairs the id of what was pressed with the category it was counted under.
    const std::vector<Click>& Clicks() const { return parts_->analytics.clicks; }
};

TEST_F(ShopWindowRootTest, TheHudsShopButtonOpensTheShopWithItsCategoriesInOrder) {
    BootGame();
    ShopWindowProvider* shop = OpenFromHud();
    if (shop == nullptr && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_NE(shop, nullptr) << "the shop opens and builds its categories";
    // The welcome bonus builds the gem packs second, but they stand last: only a timed promotion
    // puts them first.
    EXPECT_EQ(Order(*shop),
              (std::vector<ShopCategoryType>{ShopCategoryType::Promotions, ShopCategoryType::Chests,
                                             ShopCategoryType::TimePotions, ShopCategoryType::Elixirs,
                                             ShopCategoryType::Gems}));
    const config::ShopConfig& config = root_->Records().SpecificConfigContainer().Shop;
    // The expected counts of chests and potions come from the loaded config, so a change to the
    // pack's contents does not break them. The two gem packs below are a fixed number, the packs
    // shown while the welcome bonus is active.
    EXPECT_EQ(Items<ui::window::shop::ShopChestItemViewProvider>(*shop, ShopCategoryType::Chests).size(),
              config.Chests.size());
    EXPECT_EQ(Items<ui::window::shop::ShopFreeChestItemViewProvider>(*shop, ShopCategoryType::Chests).size(),
              1u);
    EXPECT_EQ(
        Items<ui::window::shop::ShopTimePotionItemViewProvider>(*shop, ShopCategoryType::TimePotions).size(),
        config.TimeAccelerationPotions.size());
    EXPECT_EQ(Items<ui::window::shop::ShopGemItemViewProvider>(*shop, ShopCategoryType::Gems).size(), 2u);
    // The banners exist in the window from the start and are only switched on and off, so the
    // check is on their activity and not on their absence.
    for (const auto& [type, banner] : shop->OfferwallBanners()) {
        static_cast<void>(type);
        EXPECT_FALSE(banner->Owner().ActiveSelf()) << "no offerwall is ready on the desktop";
    }

    // A second press while it is open opens no second shop.
    ui::window::gamehud::BottomHudComponentWindow* bottom = nullptr;
    ASSERT_TRUE(Windows().TryGetOpenedWindowOfType(bottom));
    bottom->Shop()->Button()->Press();
    RunFrames(30);
    const auto open = Windows().OpenWindows();
    // Exactly one is required, so the check would also fail if the second press closed the shop.
    EXPECT_EQ(std::count(open.begin(), open.end(), std::string(ShopWindowProvider::ViewType)), 1);
}

TEST_F(ShopWindowRootTest, AChestAndAPotionAreBoughtForGemsAndTheChestOpens) {
    BootGame();
    // Starting from a known round sum makes each later balance a plain subtraction. With a chest
    // at 80 and a potion at 30, the balance would go from 1000 to 920 and then to 890.
    SetGems(1000);
    ShopWindowProvider* shop = OpenFromHud();
    if (shop == nullptr && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_NE(shop, nullptr) << "the shop opens and builds its categories";
    const config::ShopConfig& config = root_->Records().SpecificConfigContainer().Shop;

    ui::window::shop::ShopChestItemViewProvider* paid = nullptr;
    // A chest view can also stand for a free chest, so the config flag decides. The loop does not
    // stop at the first match, so the last paid chest is the one bought.
    for (auto* item : Items<ui::window::shop::ShopChestItemViewProvider>(*shop, ShopCategoryType::Chests)) {
        if (!item->ShopChestConfig().IsFreeChest) {
            paid = item;
        }
    }
    ASSERT_NE(paid, nullptr);
    const int chestPrice = paid->ShopChestConfig().PriceInGems;
    // With a price of zero the balance check below would pass even if nothing had been charged.
    ASSERT_GT(chestPrice, 0);
    ASSERT_TRUE(paid->Button()->Press());
    EXPECT_TRUE(RunUntil(
        [this] {
            ui::popup::chestopen::ChestOpenPopupProvider* opened = nullptr;
            return Game()->Popups().PopupController().TryGetPopupOfType(opened);
        },
        240))
        << "the bought chest opens";
    EXPECT_EQ(Gems(), BigInteger(1000 - chestPrice));
    // The opened chest's popup is closed before the next purchase, so the potion is bought from
    // the shop with no popup left open.
    Game()->Popups().PopupController().CloseAllPopups();
    RunFrames(30);

    // A potion without free charges costs its gems.
    std::string slot;
    int potionPrice = 0;
    for (const auto& [slotId, potion] : config.TimeAccelerationPotions) {
        // The empty check keeps the first potion that cannot be accumulated. One that can may have
        // free charges, and then its press need not cost gems.
        if (!potion.CanBeAccumulated && slot.empty()) {
            slot = slotId;
            potionPrice = potion.PriceInGems;
        }
    }
    ASSERT_FALSE(slot.empty());
    const auto potions =
        Items<ui::window::shop::ShopTimePotionItemViewProvider>(*shop, ShopCategoryType::TimePotions);
    // Views carry no slot id here, so the slot's position in the config is used as the index into
    // the views. This relies on the window building potions in the config's iteration order: a
    // slot that is second in the config has index 1 and is the second view.
    const auto index =
        std::distance(config.TimeAccelerationPotions.begin(), config.TimeAccelerationPotions.find(slot));
    ASSERT_LT(static_cast<std::size_t>(index), potions.size());
    ASSERT_TRUE(potions[index]->Button()->Press());
    RunFrames(10);
    EXPECT_EQ(Gems(), BigInteger(1000 - chestPrice - potionPrice));
}

// With the player's consent the dump back end holds the shop's opening from the HUD and the gems a
// chest bought there cost, with the level the player is at.
TEST_F(ShopWindowRootTest, TheShopsOpeningAndAChestBoughtForGemsAreDumped) {
    // Consent has to be on disk before the game boots, since the dump is expected to hold events
    // only with it.
    Write("gdpr.json", R"({"IsGdprAccepted":true,"TCFv2FlowAccepted":false})");
    BootGame();
    SetGems(1000);
    ShopWindowProvider* shop = OpenFromHud();
    if (shop == nullptr && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_NE(shop, nullptr);
    ui::window::shop::ShopChestItemViewProvider* paid = nullptr;
    for (auto* item : Items<ui::window::shop::ShopChestItemViewProvider>(*shop, ShopCategoryType::Chests)) {
        if (!item->ShopChestConfig().IsFreeChest) {
            paid = item;
        }
    }
    ASSERT_NE(paid, nullptr);
    const int chestPrice = paid->ShopChestConfig().PriceInGems;
    ASSERT_TRUE(paid->Button()->Press());
    // Waits for the balance to fall before quitting, so that the purchase has really been made
    // when the dump is read.
    ASSERT_TRUE(RunUntil([this] { return Gems() < BigInteger(1000); }, 240));
    Quit();

    // Read only after Quit, from the files in the save folder. The result is empty when no event
    // of that name was dumped, which is why it is asserted before its fields are used.
    const auto opened = test_support::FirstDumpedEventFields(save_.Path(), "shop_open");
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->at("type"), "1");
    const auto spent = test_support::FirstDumpedEventFields(save_.Path(), "ingame_purchase");
    ASSERT_TRUE(spent.has_value());
    EXPECT_EQ(spent->at("type"), "4");
    EXPECT_EQ(spent->at("amount"), std::to_string(chestPrice));
    // The save starts with level 2 and the event carries 3, so the dumped number is one above the
    // saved one.
    EXPECT_EQ(spent->at("level"), "3");
    ASSERT_TRUE(spent->count("slot_id") != 0);
    // Field values are compared as raw JSON text: a number stands bare, as in the amount above,
    // while a string keeps its quotes, so an empty slot id would read as two quote characters.
    EXPECT_NE(spent->at("slot_id"), "\"\"") << "the slot the chest was bought in";
}

// Near a live event's end the gate refuses real money: a gem pack's press starts nothing and is not
// counted, while the chests still sell for gems.
TEST_F(ShopWindowRootTest, AGemPackIsRefusedWhileTheGateSaysNoAndCountedWhenItLetsThrough) {
    BootGame();
    ShopWindowProvider* shop = OpenFromHud();
    if (shop == nullptr && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_NE(shop, nullptr) << "the shop opens and builds its categories";
    bool allowed = false;
    // The gate reads the local by reference, so setting allowed later changes the answer for the
    // window that is already open. The test thus also shows that the gate is asked at the press
    // and not when the shop is built.
    parts_->canBuyWithRealMoney = [&allowed] { return allowed; };
    ui::UIBlackoutService& blackout = Game()->EntityViews().UIBlackoutService();
    const auto gems = Items<ui::window::shop::ShopGemItemViewProvider>(*shop, ShopCategoryType::Gems);
    ASSERT_FALSE(gems.empty());

    // Press returning true means only that the button took the press. It holds here although the
    // gate then refuses the purchase, so the refusal has to be read from the blackout, the button
    // and the clicks.
    ASSERT_TRUE(gems.front()->Button()->Press());
    RunFrames(2);
    EXPECT_EQ(blackout.Count(), 0) << "nothing is locked";
    EXPECT_TRUE(gems.front()->Button()->IsInteractable());
    EXPECT_TRUE(Clicks().empty()) << "a refused press is not counted";

    allowed = true;
    ASSERT_TRUE(gems.front()->Button()->Press());
    // Checked before any frame runs: the click is counted within the press itself, without waiting
    // for the store's answer.
    ASSERT_EQ(Clicks().size(), 1u);
    EXPECT_EQ(Clicks().front().second, ShopCategoryType::Gems);
    RunFrames(2);
    // The purchase has started: the packs wait for the store, under the blackout, until it answers
    // or the lock's time is up.
    EXPECT_TRUE(RunUntil([&] { return blackout.Count() == 0; }, 600)) << "the lock is released";
    // The views are fetched again instead of reusing the earlier list, because a change in the
    // packs on sale can replace them.
    for (auto* item : Items<ui::window::shop::ShopGemItemViewProvider>(*shop, ShopCategoryType::Gems)) {
        EXPECT_TRUE(item->Button()->IsInteractable());
    }
}

TEST_F(ShopWindowRootTest, TheOffersOnSaleStandFirstAndAnOffersPressIsCountedUnderOffersOnlyThroughTheGate) {
    BootGame();
    ASSERT_TRUE(NextLevelWithAnOffer());
    // Moving to the next level can block the interface and bring up popups again, so the waiting
    // and closing done by BootGame is repeated before the HUD is pressed.
    ASSERT_TRUE(
        RunUntil([this] { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }, 240));
    Game()->Popups().PopupController().CloseAllPopups();
    RunFrames(30);
    ShopWindowProvider* shop = OpenFromHud();
    if (shop == nullptr && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_NE(shop, nullptr) << "the shop opens and builds its categories";
    ShopCategoryView* offers = shop->Categories().at(ShopCategoryType::Promotions);
    ASSERT_NE(offers, nullptr);
    const std::vector<std::string> onSale =
        Game()->Promotions().PromotionsController().AllPromotionsToShopView();
    // The offers section exists even when nothing is on sale, and is then merely inactive.
    EXPECT_EQ(offers->Owner().ActiveSelf(), !onSale.empty());
    std::vector<ui::promotions::PromotionView*> views;
    for (GameObject* child : offers->ItemsRoot()->Children()) {
        // The offer's view may sit deeper inside the child object, unlike the items of other
        // categories, so the children are searched too.
        if (auto* view = child->GetComponentInChildren<ui::promotions::PromotionView>(true)) {
            views.push_back(view);
        }
    }
    EXPECT_EQ(shop->Controller()->ShownPromotions().size(), onSale.size());
    ASSERT_FALSE(onSale.empty());
    ASSERT_FALSE(views.empty());
    std::vector<std::string> clicked;
    // Listens to the window's own event next to the analytics clicks, so the test can show that a
    // refused press reaches neither of them.
    platform::reactive::Disposable watch = shop->BuyButtonClicked().Subscribe(
        [&clicked](const promotions::PromotionViewData& data) { clicked.push_back(data.PromotionId); });
    // Every button of the offer view, as the player may press its price.
    const auto press = [&views] {
        // Presses every button found in the first offer, so one call may count several clicks. The
        // checks therefore ask for at least one click and compare each of them, and do not expect
        // an exact number.
        for (platform::ui::Button* button :
             views.front()->Owner().GetComponentsInChildren<platform::ui::Button>()) {
            button->Press();
        }
    };
    parts_->canBuyWithRealMoney = [] { return false; };
    press();
    RunFrames(5);
    EXPECT_TRUE(clicked.empty()) << "the gate refused";
    EXPECT_TRUE(Clicks().empty()) << "a refused press is not counted";

    parts_->canBuyWithRealMoney = [] { return true; };
    press();
    watch.Dispose();
    ASSERT_FALSE(clicked.empty());
    ASSERT_FALSE(Clicks().empty());
    for (const Click& click : Clicks()) {
        // Both halves matter: the click must name the offer that was pressed and be counted under
        // Promotions, whatever kind of goods the offer contains.
        EXPECT_EQ(click, (Click{views.front()->Id(), ShopCategoryType::Promotions}));
    }
    Game()->Popups().PopupController().CloseAllPopups();
    RunFrames(30);
}

TEST_F(ShopWindowRootTest, ScrollingToACategoryBringsItsTopToTheTopOfTheScrolledArea) {
    BootGame();
    ShopWindowProvider* shop = OpenFromHud();
    if (shop == nullptr && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_NE(shop, nullptr);
    GameObject& viewport = Viewport(*shop);
    const auto bottomOf = [](GameObject& object) {
        return platform::ui::RectTransform::Of(object).ScreenRect().y;
    };
    // Potions stand below chests, so the first pass scrolls down and the second scrolls back up.
    // The category's number is printed on failure to tell which pass it was.
    for (const ShopCategoryType type : {ShopCategoryType::TimePotions, ShopCategoryType::Chests}) {
        shop->Controller()->ScrollToType(type);
        RunFrames(10);
        GameObject* point = shop->Categories().at(type)->ScrollPoint();
        ASSERT_NE(point, nullptr);
        EXPECT_NEAR(TopOf(*point), TopOf(viewport), 2.0f) << static_cast<int>(type);
    }
    // The last category stops where the content ends.
    shop->Controller()->ScrollToType(ShopCategoryType::Gems);
    RunFrames(10);
    // Too little content lies below the last category to bring its top up, so the lower edges are
    // compared: the content's end must meet the end of the scrolled area.
    EXPECT_NEAR(bottomOf(*shop->CategoriesRoot()), bottomOf(viewport), 2.0f);
    // A category the window does not have leaves it where it is.
    const float before = TopOf(*shop->CategoriesRoot());
    shop->Controller()->ScrollToType(ShopCategoryType::Jettons);
    RunFrames(2);
    EXPECT_EQ(TopOf(*shop->CategoriesRoot()), before);
}

// A tutorial step scrolls the open shop through the scene's node services; while the shop is
// closed it neither opens it nor fails.
TEST_F(ShopWindowRootTest, TheTutorialScrollsTheOpenShopToASectionAndLeavesAClosedShopAlone) {
    BootGame();
    tutorial::ITutorialShop* tutorialShop = Game()->Field().TutorialNodeServices().Shop;
    ASSERT_NE(tutorialShop, nullptr);
    // Called before the shop has ever been opened. The check that follows shows that the request
    // did not open it.
    tutorialShop->ScrollOpenShopTo(ShopCategoryType::Chests);
    RunFrames(5);
    ShopWindowProvider* closed = nullptr;
    EXPECT_FALSE(Windows().TryGetOpenedWindowOfType(closed));

    ShopWindowProvider* shop = OpenFromHud();
    if (shop == nullptr && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_NE(shop, nullptr);
    GameObject& viewport = Viewport(*shop);
    GameObject* point = shop->Categories().at(ShopCategoryType::TimePotions)->ScrollPoint();
    ASSERT_NE(point, nullptr);
    // Guards the final check: if the potions already stood at the top, it would pass even if the
    // tutorial's call did nothing.
    ASSERT_GT(std::abs(TopOf(*point) - TopOf(viewport)), 2.0f) << "the potions start out of place";
    tutorialShop->ScrollOpenShopTo(ShopCategoryType::TimePotions);
    RunFrames(10);
    EXPECT_NEAR(TopOf(*point), TopOf(viewport), 2.0f);
}

// The welcome bonus: its packs show the gift; once one is bought up to its limit, the open shop
// shows the plain pack in its place.
TEST_F(ShopWindowRootTest, AWelcomePackBoughtUpToItsLimitGivesWayToThePlainPackInTheOpenShop) {
    BootGame();
    balance::GemsInfoProvider& gems = Game()->Field().GemsInfoProvider();
    ASSERT_TRUE(gems.IsWelcomeBonusActive()) << "a new player has the welcome bonus";
    ShopWindowProvider* shop = OpenFromHud();
    if (shop == nullptr && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_NE(shop, nullptr);
    using GemData = ui::window::shop::ShopGemItemViewProvider::ViewData;
    // Copies the values of the packs now in the window. A replaced pack's object can still be
    // among the children after it is destroyed, so those are filtered out, or the count after the
    // purchase could exceed two.
    const auto shown = [&] {
        std::vector<GemData> values;
        for (auto* item : Items<ui::window::shop::ShopGemItemViewProvider>(*shop, ShopCategoryType::Gems)) {
            if (!item->Owner().IsDestroyed()) {
                values.push_back(item->Value());
            }
        }
        return values;
    };
    std::vector<GemData> before = shown();
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[0].Promotion, GemData::PromotionType::WelcomeBonus);
    EXPECT_GT(before[0].BonusAmount, 0);
    // The slot id is copied because the purchase changes the active packs. Taking the first active
    // slot relies on the window showing packs in the same order, so that it belongs to before[0].
    const std::string welcomeSlot = gems.ActiveGems().begin()->first;

    // Tells the provider directly that the slot was bought, so no store is involved. One purchase
    // is enough to reach this pack's limit.
    gems.OnGemsSlotPurchased(welcomeSlot);
    RunFrames(3);
    const std::vector<GemData> after = shown();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].Promotion, GemData::PromotionType::None) << "the plain pack again";
    EXPECT_EQ(after[0].Name, before[0].Name) << "named after the same shop slot";
    EXPECT_EQ(after[0].BonusAmount, 0);
    EXPECT_EQ(after[1].Promotion, GemData::PromotionType::WelcomeBonus) << "the other welcome pack stays";
}

// The offerwall banner of the kind on offer shows while it is ready, with its bonus: the tripling
// one above everything, the others below the categories; none while nothing is ready.
TEST_F(ShopWindowRootTest, TheBannerOfTheOfferwallOnOfferShowsWhileItIsReady) {
    BootGame();
    ShopWindowProvider* shop = OpenFromHud();
    if (shop == nullptr && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_NE(shop, nullptr);
    const auto banners = shop->OfferwallBanners();
    ASSERT_EQ(banners.size(), 3u);
    const auto shownBanners = [&banners] {
        std::vector<ads::OfferwallType> shown;
        for (const auto& [type, banner] : banners) {
            if (banner->Owner().ActiveSelf()) {
                shown.push_back(type);
            }
        }
        return shown;
    };
    // Children stand top to bottom, so the first active one is the topmost thing the player sees.
    // This is how a banner above the categories is told from one below them.
    const auto firstShown = [shop]() -> GameObject* {
        for (GameObject* child : shop->CategoriesRoot()->Children()) {
            if (child->ActiveSelf()) {
                return child;
            }
        }
        return nullptr;
    };
    EXPECT_TRUE(shownBanners().empty());

    const std::int64_t end = DeviceNowUtc() + 3600;
    // The end time lies 3600 past the device's clock, so the offer does not run out during the
    // test. The banner is checked straight after Set, with no frames in between, so the window has
    // to react to the change at once.
    parts_->offerwall.Set({ads::OfferwallType::Bonus50Percent, true, end});
    EXPECT_EQ(shownBanners(), (std::vector<ads::OfferwallType>{ads::OfferwallType::Bonus50Percent}));
    EXPECT_EQ(banners.at(ads::OfferwallType::Bonus50Percent)->Value().Bonus, "+50%");
    EXPECT_NE(firstShown(), &banners.at(ads::OfferwallType::Bonus50Percent)->Owner())
        << "below the categories";

    // Only one kind is on offer at a time: this replaces the 50 percent offer, so its banner must
    // go as the tripling one appears.
    parts_->offerwall.Set({ads::OfferwallType::BonusX3, true, end});
    EXPECT_EQ(shownBanners(), (std::vector<ads::OfferwallType>{ads::OfferwallType::BonusX3}));
    EXPECT_EQ(banners.at(ads::OfferwallType::BonusX3)->Value().Bonus, "x3");
    EXPECT_EQ(firstShown(), &banners.at(ads::OfferwallType::BonusX3)->Owner()) << "above everything";
    ASSERT_TRUE(banners.at(ads::OfferwallType::BonusX3)
                    ->Owner()
                    .FindChild("ShowButton")
                    ->GetComponent<platform::ui::Button>()
                    ->Press());
    EXPECT_EQ(parts_->offerwall.shown, 1) << "its button opens the offerwall";

    // The kind and end time stay the same and only readiness is dropped, which alone must hide the
    // banner.
    parts_->offerwall.Set({ads::OfferwallType::BonusX3, false, end});
    EXPECT_TRUE(shownBanners().empty());
}

// A mode that sells no elixir (a live event's shop) shows no empty elixir section, and scrolling to
// it leaves the shop where it is.
TEST_F(ShopWindowRootTest, AKindTheModeDoesNotSellShowsNoEmptySection) {
    BootGame();
    // Cleared after the boot has loaded the config and before the shop is opened, because the
    // window reads it when it builds its categories.
    root_->Records().SpecificConfigContainer().Shop.Elixirs.clear();
    ShopWindowProvider* shop = OpenFromHud();
    if (shop == nullptr && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_NE(shop, nullptr);
    // The category is still in the map, only inactive. That makes the scroll below a different
    // case from scrolling to a kind the window does not have at all.
    EXPECT_FALSE(shop->Categories().at(ShopCategoryType::Elixirs)->Owner().ActiveSelf());
    EXPECT_TRUE(shop->Categories().at(ShopCategoryType::Chests)->Owner().ActiveSelf());
    const float before = platform::ui::RectTransform::Of(*shop->CategoriesRoot()).AnchoredPosition().y;
    shop->Controller()->ScrollToType(ShopCategoryType::Elixirs);
    RunFrames(5);
    EXPECT_EQ(platform::ui::RectTransform::Of(*shop->CategoriesRoot()).AnchoredPosition().y, before);
}

// A window closed while its categories are built stops building them and never counts as shown.
TEST_F(ShopWindowRootTest, AShopClosedWhileItIsBuiltBuildsNoMoreAndIsNeverShown) {
    BootGame();
    // The controller is created by hand because OpenFromHud returns only once the shop is shown,
    // which is too late to close it midway. Holding it also lets the test ask about IsShown after
    // the window is gone.
    const auto controller = Windows().CreateController<ui::window::shop::ShopWindowController>();
    ASSERT_NE(controller, nullptr);
    // Forget lets the opening run on without being waited for, so the frames below can stop in the
    // middle of it.
    controller->Show(ui::window::WindowSource::HudBottom, nullptr).Forget();
    ShopWindowProvider* shop = nullptr;
    if (!Windows().TryGetOpenedWindowOfType(shop) && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_NE(shop, nullptr);
    RunFrames(3);
    const std::size_t built = shop->Categories().size();
    // A full shop has five categories and they are built over several frames. If all five were
    // ready after three frames, the close would come too late and the test would prove nothing.
    ASSERT_LT(built, 5u) << "the categories are still being built";
    shop->Close(ui::window::WindowCloseReason::CloseButtonClick);
    // Leaves ample frames for a build that had not stopped to go on, and so to mark the shop as
    // shown or to raise an exception by touching the closed window.
    RunFrames(120);
    EXPECT_FALSE(controller->IsShown().Value());
    EXPECT_FALSE(Windows().IsWindowOpenedOfType<ShopWindowProvider>());
    EXPECT_EQ(Exceptions(), "");
}

}  // namespace
}  // namespace tobrins::startup
