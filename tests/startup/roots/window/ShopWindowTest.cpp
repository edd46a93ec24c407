// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): a player opens the
// shop from the HUD in a real window, sees it inside the window with every picture and text, buys a
// chest and sees it open.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ShopConfig.h"
#include "field/Portal.h"
#include "platform/assets/Sprite.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/LogMessage.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promotions/PromotionsController.h"
#include "startup/roots/PortalSequenceTap.h"
#include "startup/roots/ShopWindowWiring.h"
#include "startup/roots/UiDumpChecks.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestopen/ChestOpenPopupProvider.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/shop/ShopCategoryView.h"
#include "ui/window/shop/ShopChestItemViewProvider.h"
#include "ui/window/shop/ShopGemItemViewProvider.h"
#include "ui/window/shop/ShopTimePotionItemViewProvider.h"
#include "ui/window/shop/ShopWindowController.h"
#include "ui/window/shop/ShopWindowProvider.h"
#include "userdata/HardResource.h"

namespace tobrins::startup {
namespace {

using platform::device::ScreenSize;
using platform::engine::GameObject;
using ui::window::shop::ShopWindowProvider;

// Plays the shop through at five window sizes, with real mouse clicks in the first test and a
// directly created controller in the second. StartGame has to run first: it boots the game and
// fills parts_, through which the first test later swaps the real-money gate and reads the counted
// clicks. After that each step follows one pattern: act, let RunUntil or RunFrames advance the
// game, then look at the state. Free and WithoutPopups stand between steps so that neither the UI
// blocker nor a popup is in the way of the next one.
class ShopWindowTest : public test_support::GameWindowFixture,
                       public ::testing::WithParamInterface<ScreenSize> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used here to size the window.
    ShopWindowTest() : GameWindowFixture(GetParam().width, GetParam().height) {}

    platform::json::Value Dump() {
        return test_support::DumpNow(*scenes, device_.Screen(), save_.Path() / "ui-dump.json");
    }
    // False means the blocker was still up when the limit of 600 ran out, so callers wrap this in
    // ASSERT_TRUE rather than click into a blocked screen.
    bool Free() {
        return RunUntil([this] { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }, 600);
    }
    // Tells a missing template from a shop that fails to show, by searching the log for the text.
    // The tests skip on the first and fail on the second, so a change to the message's wording
    // turns the skips into failures.
    bool ShopTemplateMissing() const {
        for (const platform::log::LogMessage& message : log_.Messages()) {
            if (message.text.find("No view template 'ShopWindow'") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Puts off the offers that pop up at the start, until none has come for a while.
    bool WithoutPopups() {
        ui::popup::PopupController& popups = Game()->Popups().PopupController();
        // Counts the checks in a row that found no popup. If the last popup is closed on check 50,
        // check 51 makes it 1 and check 171 makes it 121, the first value that passes.
        int quiet = 0;
        return RunUntil(
            [&] {
                if (popups.IsAnyPopupOpen()) {
                    popups.CloseAllPopups();
                    quiet = 0;
                    return false;
                }
                // The count is raised before the blocker is asked, so a blocked screen delays
                // success but does not restart the quiet spell.
                return ++quiet > 120 && !Game()->Parent().Interface().UIBlockerService().IsBlocked();
            },
            2400);
    }

    // The game on the pack in the window, with the test's shop.
    void StartGame() {
        // A failed ASSERT leaves only this helper, not the test that called it, which is why both
        // tests check HasFatalFailure() right afterwards.
        ASSERT_NE(window, nullptr) << "no window under the virtual display";
        Boot(&router);
        ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
        RunFrames(10);
        // Built only once the game is ready, because both this and the registration dereference
        // Game().
        parts_ = std::make_unique<test_support::ShopWindowParts>(*Game());
        test_support::RegisterShopWindow(*Game(), *parts_);
    }

    // The shop as the dump sees it: inside the window, every image with a sprite, every text resolved.
    void ExpectShopFits() {
        // One dump serves all three checks, so they judge the same moment of the screen.
        const platform::json::Value dump = Dump();
        test_support::ExpectInside(dump, GetParam());
        test_support::ExpectEveryImageHasASprite(dump);
        test_support::ExpectEveryTextResolved(dump, test_support::StringTable(content_));
    }

    // Null until StartGame has run.
    std::unique_ptr<test_support::ShopWindowParts> parts_;
};

TEST_P(ShopWindowTest, APlayerOpensTheShopFromTheHudBuysAChestAndSeesItOpen) {
    // Written before StartGame boots the game, so that the save is already in place at the start.
    Write("Main/persistent.json", R"({"Level":2})");
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    GameContext& game = *Game();
    ASSERT_TRUE(WithoutPopups());
    // Gems for the purchases below; the potion's price is checked as a drop from this balance.
    root_->Records().GlobalUserDataContainer().HardResource().ReadWrite().SetValue(
        platform::numeric::BigInteger(500));

    ui::window::WindowController& windows = game.Windows().WindowController();
    ui::window::gamehud::BottomHudComponentWindow* bottom = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(bottom));
    ASSERT_NE(bottom->Shop(), nullptr);
    ASSERT_NE(bottom->Shop()->Button(), nullptr);
    Click(*bottom->Shop()->Button());
    ShopWindowProvider* shop = nullptr;
    // The result is kept instead of asserted at once, so that a missing template can still lead to
    // a skip. The order inside the condition matters: shop is filled in first, then its controller
    // is checked for null, then asked whether it is shown.
    const bool shown = RunUntil(
        [&] {
            return windows.TryGetOpenedWindowOfType(shop) && shop->Controller() != nullptr &&
                   shop->Controller()->IsShown().Value();
        },
        300);
    if (!shown && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_TRUE(shown) << "the HUD's shop button opens the shop";
    ASSERT_TRUE(Free());
    RunFrames(60);
    {
        SCOPED_TRACE("the shop");
        ExpectShopFits();
    }
    // Every picture the shop names is one of the pack's: a name the sprites lack is drawn as a
    // placeholder, a sprite of no size.
    for (const platform::ui::Image* image : shop->Owner().GetComponentsInChildren<platform::ui::Image>()) {
        // Images without a sprite are passed over here; ExpectShopFits has already looked for
        // those.
        if (image->GetSprite().has_value()) {
            EXPECT_GT(image->GetSprite()->width, 0.0f)
                << image->Owner().Name() << " shows \"" << image->GetSprite()->key
                << "\", which the pack lacks";
        }
    }
    if (GetParam().width == 720) {
        SaveScreen("shop");
    }
    using tobrins::shop::ShopCategoryType;
    std::vector<ShopCategoryType> order;
    // Children without a category view are skipped, so other objects under the root do not disturb
    // the order.
    for (GameObject* child : shop->CategoriesRoot()->Children()) {
        if (const auto* category = child->GetComponent<ui::window::shop::ShopCategoryView>()) {
            order.push_back(category->View().Type);
        }
    }
    // Comparing whole vectors also catches a missing, extra or repeated category, not just a wrong
    // order.
    EXPECT_EQ(order, (std::vector<ShopCategoryType>{ShopCategoryType::Promotions, ShopCategoryType::Chests,
                                                    ShopCategoryType::TimePotions, ShopCategoryType::Elixirs,
                                                    ShopCategoryType::Gems}));
    // Returns the balance by value, so a result stored before a purchase stays as it was while the
    // balance changes.
    const auto gemsNow = [this] {
        return root_->Records().GlobalUserDataContainer().HardResource().ReadOnly().Value();
    };

    // A gem pack near a live event's end: the gate says no, and nothing starts.
    parts_->canBuyWithRealMoney = [] { return false; };
    shop->Controller()->ScrollToType(ShopCategoryType::Gems);
    RunFrames(10);
    GameObject* gemItems = shop->Categories().at(ShopCategoryType::Gems)->ItemsRoot();
    ASSERT_FALSE(gemItems->Children().empty());
    auto* gem = gemItems->Children().front()->GetComponent<ui::window::shop::ShopGemItemViewProvider>();
    ASSERT_NE(gem, nullptr);
    Click(*gem->Button());
    // The next two checks expect nothing to have happened, so a few frames pass first to give a
    // purchase the chance to show itself.
    RunFrames(5);
    EXPECT_EQ(game.EntityViews().UIBlackoutService().Count(), 0) << "no purchase starts";
    EXPECT_TRUE(parts_->analytics.clicks.empty()) << "and none is counted";

    // A time potion without free charges, bought for its gems.
    const config::ShopConfig& config = root_->Records().SpecificConfigContainer().Shop;
    shop->Controller()->ScrollToType(ShopCategoryType::TimePotions);
    RunFrames(10);
    GameObject* potions = shop->Categories().at(ShopCategoryType::TimePotions)->ItemsRoot();
    // Finds the first potion that cannot be accumulated and uses its position for the views too,
    // which relies on the items standing in the config's order. With flags true, true, false the
    // index is 2 and the third item is clicked. If no potion qualifies, the index ends at the
    // number of potions in the config.
    std::size_t index = 0;
    for (const auto& [slotId, potion] : config.TimeAccelerationPotions) {
        if (!potion.CanBeAccumulated) {
            break;
        }
        ++index;
    }
    ASSERT_LT(index, potions->Children().size());
    const int potionPrice =
        std::next(config.TimeAccelerationPotions.begin(), static_cast<std::ptrdiff_t>(index))
            ->second.PriceInGems;
    auto* potion =
        potions->Children()[index]->GetComponent<ui::window::shop::ShopTimePotionItemViewProvider>();
    ASSERT_NE(potion, nullptr);
    // Taken right before the click. From 500 gems and a price of 30 the wait is for exactly 470; a
    // drop of any other size fails.
    const platform::numeric::BigInteger beforePotion = gemsNow();
    Click(*potion->Button());
    EXPECT_TRUE(
        RunUntil([&] { return gemsNow() == beforePotion - platform::numeric::BigInteger(potionPrice); }, 120))
        << "the potion costs its gems";
    // Clears whatever popup the purchase may have opened, so that the chest can be clicked.
    game.Popups().PopupController().CloseAllPopups();
    ASSERT_TRUE(Free());
    RunFrames(20);

    // The paid chest, brought into view as the player scrolls to it.
    ui::window::shop::ShopChestItemViewProvider* paid = nullptr;
    GameObject* chests = shop->Categories().at(tobrins::shop::ShopCategoryType::Chests)->ItemsRoot();
    for (GameObject* child : chests->Children()) {
        auto* item = child->GetComponent<ui::window::shop::ShopChestItemViewProvider>();
        // There is no break, so with several paid chests the last one is taken.
        if (item != nullptr && !item->ShopChestConfig().IsFreeChest) {
            paid = item;
        }
    }
    ASSERT_NE(paid, nullptr);
    shop->Controller()->ScrollToType(tobrins::shop::ShopCategoryType::Chests);
    RunFrames(10);
    Click(*paid->Button());
    ui::popup::chestopen::ChestOpenPopupProvider* opened = nullptr;
    // An EXPECT, so the picture below is still saved when the chest does not open.
    EXPECT_TRUE(RunUntil([&] { return game.Popups().PopupController().TryGetPopupOfType(opened); }, 300))
        << "the bought chest opens";
    if (GetParam().width == 720) {
        SaveScreen("shop-chest-open");
    }
}

// With an offer on sale the offers stand first in the shop, inside the window.
TEST_P(ShopWindowTest, TheOffersOnSaleShowInsideTheShop) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    GameContext& game = *Game();
    ASSERT_TRUE(Free());
    game.Portal().PortalActivationLogic().OnPortalActivation(std::make_shared<field::Portal>());
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition also does the work: each check presses the portal sequence's next
            // button, if there is one, before asking whether an offer has arrived. Without these
            // presses the sequence would wait for a player.
            if (const test_support::PortalSequenceTap tap = test_support::NextPortalSequenceTap(game);
                tap.button != nullptr) {
                tap.button->Press();
            }
            return !game.Promotions().PromotionsController().AllPromotionsToShopView().empty();
        },
        3000))
        << "the next level puts an offer on sale";
    ASSERT_TRUE(WithoutPopups());

    const auto controller =
        game.Windows().WindowController().CreateController<ui::window::shop::ShopWindowController>();
    ASSERT_NE(controller, nullptr);
    // The returned task is not awaited; the wait on IsShown() below follows the opening instead.
    controller->Show(ui::window::WindowSource::HudBottom, nullptr).Forget();
    // The log is searched only after the wait has failed. With the template present, a shop that
    // stays hidden fails at the assertion that follows.
    if (!RunUntil([&] { return controller->IsShown().Value(); }, 300) && ShopTemplateMissing()) {
        GTEST_SKIP() << "the game's window templates have no shop window yet";
    }
    ASSERT_TRUE(controller->IsShown().Value());
    ASSERT_TRUE(Free());
    RunFrames(60);
    ShopWindowProvider* shop = controller->Window();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->Categories().at(tobrins::shop::ShopCategoryType::Promotions)->Owner().ActiveSelf());
    ExpectShopFits();
    if (GetParam().width == 720) {
        SaveScreen("shop-offers");
    }

    // The title over the column names the category scrolled to.
    ASSERT_NE(shop->DynamicTitle(), nullptr);
    // Read before any scrolling, so it also shows that the column starts at the offers.
    EXPECT_EQ(shop->DynamicTitle()->GetText(), "Offers");
    controller->ScrollToType(tobrins::shop::ShopCategoryType::TimePotions);
    RunFrames(10);
    EXPECT_EQ(shop->DynamicTitle()->GetText(), "Time potions");
}

// Both tests run once for each size, ten runs in all. Only the 720 by 1280 run saves pictures.
INSTANTIATE_TEST_SUITE_P(Windows, ShopWindowTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{720, 1280}, ScreenSize{648, 1152},
                                           ScreenSize{1080, 1920}, ScreenSize{546, 972}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             // GoogleTest needs these names to be unique within the suite and made
                             // of letters, digits and underscores, so two equal sizes in the list
                             // would clash.
                             return test_support::ScreenName(info.param);
                         });

}  // namespace
}  // namespace tobrins::startup
