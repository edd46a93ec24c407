#include "ui/window/resourceview/MainResourceWindowController.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/BigIntExtensions.h"
#include "field/Coin.h"
#include "field/Crystal.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "platform/ui/Button.h"
#include "ui/ResourceBarFixture.h"
#include "ui/popup/cardupgrade/RareItemUpgradePopupProvider.h"
#include "ui/popup/jettonsshop/JettonsShopPopupProvider.h"
#include "ui/popup/piggybank/PiggyBankPopupProvider.h"
#include "ui/window/resourceview/MainResourcesWindowProvider.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"
#include "ui/window/resourceview/event/EventResourceWindowProvider.h"

namespace tobrins::ui::window::resourceview {
namespace {

using platform::numeric::BigInteger;
using tobrins::common::BigIntExtensions;
using tobrins::shop::ShopCategoryType;

// Popups the bar looks for, as their features will build them.
template <typename Base>
class MainBarTestPopup final : public Base {
public:
    static constexpr std::string_view TemplateKey = Base::ViewType;
    static void Build(platform::engine::GameObject& root) {
        popup::BasePopupProvider::BuildFrame(root, 0.4f);
        root.AddComponent<MainBarTestPopup>();
    }
};
using MainBarTestJettonsShop = MainBarTestPopup<popup::jettonsshop::JettonsShopPopupProvider>;
using MainBarTestPiggyBank = MainBarTestPopup<popup::piggybank::PiggyBankPopupProvider>;
using MainBarTestRareUpgrade = MainBarTestPopup<popup::cardupgrade::RareItemUpgradePopupProvider>;

class MainResourceBarTest : public testsupport::ResourceBarTest {
protected:
    MainResourceBarTest() {
        table_["AbstractResourceWindowProvider"] = std::string(MainResourcesWindowProvider::TemplateKey);
        RegisterPopup<MainBarTestJettonsShop>();
        RegisterPopup<MainBarTestPiggyBank>();
        RegisterPopup<MainBarTestRareUpgrade>();
    }

    template <typename Popup>
    void RegisterPopup() {
        templates_.Register(std::string(Popup::TemplateKey), &Popup::Build);
        table_[std::string(Popup::ViewType)] = std::string(Popup::TemplateKey);
    }
    template <typename Popup>
    Popup* ShowPopup() {
        auto shown = popups_.ShowPopupOfType<Popup>();
        EXPECT_TRUE(shown.IsCompleted());
        FinishAnimations();
        return shown.GetResult();
    }

    MainResourcesWindowProvider& OpenBar() {
        auto shown = controller_.Show();
        EXPECT_TRUE(shown.IsCompleted());
        FinishAnimations();
        MainResourcesWindowProvider* bar = controller_.Window();
        EXPECT_NE(bar, nullptr);
        return *bar;
    }

    MainResourceWindowController controller_{methods_,
                                             {resources_, resources_, resources_, resources_, resources_},
                                             windows_,
                                             popups_,
                                             piggyBank_};
};

// Every counter shows its resource in the readable form once the bar opens, and follows the
// resource's redraws (not its silent changes).
TEST_F(MainResourceBarTest, TheCountersShowTheResourcesAndFollowTheirRedraws) {
    resources_.coins.IncrementWithoutRedraw(BigInteger(1500));
    resources_.elixirs.IncrementWithoutRedraw(BigInteger(12));
    resources_.gems.ReadWrite().IncrementWithoutRedraw(BigInteger(250000));
    resources_.crystals.IncrementWithoutRedraw(BigInteger(3));
    resources_.pages.IncrementWithoutRedraw(BigInteger(4));
    MainResourcesWindowProvider& bar = OpenBar();
    EXPECT_EQ(bar.Controller(), &controller_);
    EXPECT_EQ(bar.CoinsView()->CounterText(), BigIntExtensions::ToReadable(BigInteger(1500)));
    EXPECT_EQ(bar.ElixirsView()->CounterText(), "12");
    EXPECT_EQ(bar.GemsView()->CounterText(), BigIntExtensions::ToReadable(BigInteger(250000)));
    EXPECT_EQ(bar.CrystalsView()->CounterText(), "3");
    EXPECT_EQ(bar.PagesView()->CounterText(), "4");

    resources_.coins.IncrementWithoutRedraw(BigInteger(1));
    EXPECT_EQ(bar.CoinsView()->CounterText(), BigIntExtensions::ToReadable(BigInteger(1500)))
        << "a change without a redraw leaves the counter";
    resources_.coins.IncrementWithRedraw(BigInteger(499), false);
    resources_.elixirs.IncrementWithRedraw(BigInteger(8), false);
    resources_.gems.ReadWrite().DecrementWithRedraw(BigInteger(50000), false);
    resources_.crystals.IncrementWithRedraw(BigInteger(7), false);
    resources_.pages.IncrementWithRedraw(BigInteger(1), false);
    EXPECT_EQ(bar.CoinsView()->CounterText(), BigIntExtensions::ToReadable(BigInteger(2000)));
    EXPECT_EQ(bar.ElixirsView()->CounterText(), "20");
    EXPECT_EQ(bar.GemsView()->CounterText(), BigIntExtensions::ToReadable(BigInteger(200000)));
    EXPECT_EQ(bar.CrystalsView()->CounterText(), "10");
    EXPECT_EQ(bar.PagesView()->CounterText(), "5");
}

// The gems and elixirs counters open the shop at their section; the coins, crystals and pages open
// nothing.
TEST_F(MainResourceBarTest, TheGemsAndElixirsCountersOpenTheShopAtTheirSection) {
    level_ = kShopUnlockLevel;
    MainResourcesWindowProvider& bar = OpenBar();
    EXPECT_TRUE(bar.CoinsView()->Button()->Press());
    EXPECT_TRUE(shopLog_.shows.empty()) << "the coins open nothing";

    struct Case {
        ResourceUiWindowProvider* counter;
        ShopCategoryType category;
    };
    for (const Case& click :
         {Case{bar.GemsView(), ShopCategoryType::Gems}, Case{bar.ElixirsView(), ShopCategoryType::Elixirs}}) {
        shopLog_ = {};
        ASSERT_TRUE(click.counter->Button()->Press());
        ASSERT_EQ(shopLog_.shows.size(), 1U);
        EXPECT_EQ(shopLog_.shows[0].first, WindowSource::HudTop);
        EXPECT_EQ(shopLog_.shows[0].second, nullptr);
        EXPECT_EQ(shopLog_.scrolls, std::vector<ShopCategoryType>{click.category});
    }
}

// With the shop open a click only scrolls it; the jettons shop on top is closed first; the piggy
// bank's popup on top stays as the shop's calling view.
TEST_F(MainResourceBarTest, TheShopShortcutRespectsWhatIsOpen) {
    level_ = kShopUnlockLevel;
    MainResourcesWindowProvider& bar = OpenBar();

    MainBarTestJettonsShop* jettons = ShowPopup<MainBarTestJettonsShop>();
    ASSERT_NE(jettons, nullptr);
    ASSERT_TRUE(bar.GemsView()->Button()->Press());
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<popup::jettonsshop::JettonsShopPopupProvider>());
    EXPECT_EQ(shopLog_.shows.size(), 1U);

    shopLog_ = {};
    MainBarTestPiggyBank* piggyBank = ShowPopup<MainBarTestPiggyBank>();
    ASSERT_NE(piggyBank, nullptr);
    ASSERT_TRUE(bar.GemsView()->Button()->Press());
    ASSERT_EQ(shopLog_.shows.size(), 1U);
    EXPECT_EQ(shopLog_.shows[0].second, &piggyBank->Owner());
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<popup::piggybank::PiggyBankPopupProvider>());
    popups_.CloseAllPopups();
    FinishAnimations();

    shopLog_ = {};
    auto opened = windows_.ShowWindowOfType<shop::ShopWindowProvider>(WindowSource::Unknown);
    FinishAnimations();
    ASSERT_NE(opened.GetResult(), nullptr);
    testsupport::BarTestShopLog openShopLog;
    testsupport::BarTestShop openShop(openShopLog);
    opened.GetResult()->SetController(&openShop);
    ASSERT_TRUE(bar.ElixirsView()->Button()->Press());
    EXPECT_TRUE(shopLog_.shows.empty()) << "no second shop";
    EXPECT_EQ(openShopLog.scrolls, std::vector<ShopCategoryType>{ShopCategoryType::Elixirs});
}

// The buy buttons of the elixirs and gems show once the shop's unlock allows them, on the check
// that unlocks them; the coins' button does not follow the unlock.
TEST_F(MainResourceBarTest, TheBuyButtonsFollowTheUnlockChecks) {
    MainResourcesWindowProvider& bar = OpenBar();
    EXPECT_FALSE(bar.ElixirsView()->IsButtonShown());
    EXPECT_FALSE(bar.GemsView()->IsButtonShown());
    EXPECT_TRUE(bar.CoinsView()->IsButtonShown());
    EXPECT_FALSE(bar.GemsView()->Button()->Press()) << "a hidden button takes no click";

    level_ = kShopUnlockLevel + 1;
    unlocks_.Check();
    EXPECT_TRUE(bar.ElixirsView()->IsButtonShown());
    EXPECT_TRUE(bar.GemsView()->IsButtonShown());
    const auto unlockable = bar.UnlockButtons();
    ASSERT_EQ(unlockable.size(), 2U);
    EXPECT_EQ(unlockable[0], bar.ElixirsView());
    EXPECT_EQ(unlockable[1], bar.GemsView());
}

// Crystals and pages stand in for coins and elixirs while the magic-level window or an item
// upgrade popup is open, and the bar turns back when it closes.
TEST_F(MainResourceBarTest, TheCraftingLookFollowsTheMagicLevelWindowAndTheUpgradePopups) {
    MainResourcesWindowProvider& bar = OpenBar();
    auto crafting = [&bar] {
        return !bar.CoinsView()->IsCounterShown() && !bar.ElixirsView()->IsCounterShown() &&
               bar.CrystalsView()->IsCounterShown() && bar.PagesView()->IsCounterShown();
    };
    auto plain = [&bar] {
        return bar.CoinsView()->IsCounterShown() && bar.ElixirsView()->IsCounterShown() &&
               !bar.CrystalsView()->IsCounterShown() && !bar.PagesView()->IsCounterShown();
    };
    EXPECT_TRUE(plain());

    auto magic = windows_.ShowWindowOfType<magiclevel::MagicLevelWindowProvider>(WindowSource::Unknown);
    FinishAnimations();
    ASSERT_NE(magic.GetResult(), nullptr);
    EXPECT_TRUE(crafting());
    magic.GetResult()->Close(WindowCloseReason::CloseButtonClick);
    FinishAnimations();
    EXPECT_TRUE(plain());

    ASSERT_NE(ShowPopup<MainBarTestRareUpgrade>(), nullptr);
    EXPECT_TRUE(crafting());
    popups_.CloseAllPopups();
    FinishAnimations();
    EXPECT_TRUE(plain());
}

// After a piggy-bank purchase the gems count up from the old amount in plain digits, after a
// wait, and end on the new amount.
TEST_F(MainResourceBarTest, TheGemsCountUpAfterAPiggyBankPurchase) {
    resources_.gems.ReadWrite().IncrementWithoutRedraw(BigInteger(100));
    MainResourcesWindowProvider& bar = OpenBar();
    resources_.gems.ReadWrite().IncrementWithRedraw(BigInteger(1300), false);
    piggyBank_.NotifyAfterBought();
    EXPECT_EQ(bar.GemsView()->CounterText(), "100");
    RunFrames(48);  // 0.8 s: still waiting
    EXPECT_EQ(bar.GemsView()->CounterText(), "100");
    RunFrames(30);  // 1.3 s: counting
    const long counted = std::stol(bar.GemsView()->CounterText());
    EXPECT_GT(counted, 100);
    EXPECT_LT(counted, 1400);
    RunFrames(90);  // 2.8 s: done
    EXPECT_EQ(bar.GemsView()->CounterText(), "1400");
}

// Coins, elixirs and gems land on their counters; any other field resource is refused by name.
TEST_F(MainResourceBarTest, FlyingResourcesLandOnTheirCounters) {
    MainResourcesWindowProvider& bar = OpenBar();
    field::Coin coin;
    field::Elixir elixir;
    field::Gem gem;
    EXPECT_EQ(bar.GetResourceEmitterTarget(coin), bar.CoinsView());
    EXPECT_EQ(bar.GetResourceEmitterTarget(elixir), bar.ElixirsView());
    EXPECT_EQ(bar.GetResourceEmitterTarget(gem), bar.GemsView());
    field::Crystal crystal;
    try {
        bar.GetResourceEmitterTarget(crystal);
        ADD_FAILURE() << "a crystal has no counter to land on";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unsupported resource Crystal");
    }
}

// A table that gives the main game another bar is logged and leaves the bar unbound instead of
// writing through a missing window.
TEST_F(MainResourceBarTest, AnotherBarInTheTableIsLoggedAndLeftEmpty) {
    table_["AbstractResourceWindowProvider"] = std::string(event::EventResourceWindowProvider::TemplateKey);
    auto shown = controller_.Show();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(controller_.Window(), nullptr);
    EXPECT_TRUE(log_.Contains("is not a MainResourcesWindowProvider", platform::log::LogLevel::Error));
    controller_.ForceUpdate();
    resources_.coins.IncrementWithRedraw(BigInteger(5), false);
    piggyBank_.NotifyAfterBought();
    RunFrames(10);
}

}  // namespace
}  // namespace tobrins::ui::window::resourceview
