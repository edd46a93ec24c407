// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): at level 2 the HUD
// shows the jettons shop's button; the shop it opens sells a jetton slot through the buy popup, the
// price flies into the bonus bar, and the slot pays.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/UIButtons.h"
#include "config/UniversalRewardType.h"
#include "meta/jettons/JettonsShopService.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "startup/roots/PortalSequenceTap.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/JettonsModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/CompositeButton.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/jettonsshop/JettonsShopElement.h"
#include "ui/popup/jettonsshop/JettonsShopExtraRewardView.h"
#include "ui/popup/jettonsshop/JettonsShopHelpPopupProvider.h"
#include "ui/popup/jettonsshop/JettonsShopPopupProvider.h"
#include "ui/popup/shop/BuyResourcePopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/HudAutoTestData.h"
#include "ui/window/gamehud/JettonsHudButton.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "userdata/ResourceBase.h"
#include "userdata/ShopData.h"

namespace tobrins::startup {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using platform::numeric::BigInteger;

// Follows a purchase in the jettons shop from the HUD button to the extra reward, checking what is
// drawn against what is stored. The helpers look up active views in the object tree, confirm the
// buy popup and clear the rewards that come up afterwards. A purchase must go through them in
// order: find the slot, click it, Confirm, wait for the payment, then TapAwayRewards. The payment
// comes later than the popup's closing, and rewards left open would lie over the next slot to be
// clicked.
class JettonsShopWindowTest : public test_support::GameWindowFixture {
protected:
    JettonsShopWindowTest() : GameWindowFixture(720, 1280) {}

    // Added to many waits below because a popup can be found as open while the interface is still
    // blocked, and a click sent then could be lost.
    bool InputFree() const { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }

    // Returns a copy, so a result kept from before a purchase can serve as the baseline after it.
    BigInteger Held(UniversalRewardType type) const {
        return Game()->Balance().ResourceUtility().GetResourceReadOnly(type).Value();
    }

    // The HUD's button of the jettons shop (the mini-game's button has the same view).
    static ui::window::gamehud::JettonsHudButton* ShopButton(GameObject& sidebars) {
        // Find collects active objects only, so a button that is still hidden gives null here and
        // the caller tries again.
        std::vector<ui::window::gamehud::JettonsHudButton*> found;
        Find(sidebars, found);
        for (ui::window::gamehud::JettonsHudButton* button : found) {
            // The pointer forms of any_cast and get_if give null on another type instead of
            // throwing, so a button that carries different data is passed over.
            const auto* kind = std::any_cast<ui::window::gamehud::HudAutoTestData>(&button->AutoTestData());
            const auto* id = kind != nullptr ? std::get_if<config::UIButtons>(kind) : nullptr;
            if (id != nullptr && *id == config::UIButtons::JettonsShop) {
                return button;
            }
        }
        return nullptr;
    }

    // The button of a slot of the open shop (the slots are drawn again after each purchase).
    static platform::ui::Button* SlotButton(ui::popup::jettonsshop::JettonsShopPopupProvider& popup,
                                            const std::string& slotId) {
        // Collected anew on each call, since a slot pointer kept from before a purchase may belong
        // to a view that has been replaced.
        std::vector<ui::popup::jettonsshop::JettonsShopElement*> slots;
        Find(popup.Owner(), slots);
        for (auto* slot : slots) {
            if (slot->Value().SlotId == slotId) {
                // The first slot with the id decides the result: if it has no BuyButton child, or
                // that child has no Button, the answer is null and no further slot is tried.
                GameObject* buy = slot->Owner().FindChild("BuyButton");
                return buy != nullptr ? buy->GetComponent<platform::ui::Button>() : nullptr;
            }
        }
        return nullptr;
    }

    // Confirms the open buy popup with its active button.
    bool Confirm() {
        ui::popup::PopupController& popups = Game()->Popups().PopupController();
        ui::popup::shop::BuyResourcePopupProvider* confirm = nullptr;
        // The wait stands first in the condition: if it fails, the function returns before
        // confirm, which may still be null, is read.
        if (!RunUntil([&] { return popups.TryGetPopupOfType(confirm) && InputFree(); }, 240) ||
            confirm->BuyButton() == nullptr) {
            return false;
        }
        // The composite holds several buttons, and the first one active in the hierarchy is
        // pressed. True means only that the popup has closed, so callers check the payment
        // themselves. With no active button the result is false.
        for (platform::ui::Button* button : confirm->BuyButton()->Buttons) {
            if (button != nullptr && button->Owner().ActiveInHierarchy()) {
                Click(*button);
                return RunUntil([&] { return !popups.TryGetPopupOfType(confirm); }, 240);
            }
        }
        return false;
    }

    // Taps away the rewards shown over the shop until the shop takes taps again.
    bool TapAwayRewards(ui::popup::jettonsshop::JettonsShopPopupProvider*& shop) {
        ui::popup::PopupController& popups = Game()->Popups().PopupController();
        // Counts the tries in a row in which the shop was on top with input free. A tap, a blocked
        // interface or another popup on top sets it back to 0.
        int quiet = 0;
        return RunUntil(
            [&] {
                // Something to tap takes priority over the quiet count, so the wait cannot end
                // while a reward still asks for a tap.
                if (const test_support::PortalSequenceTap tap = test_support::NextPortalSequenceTap(*Game());
                    tap.button != nullptr) {
                    Click(*tap.button);
                    quiet = 0;
                    return false;
                }
                ui::popup::BasePopupProvider* top = popups.LastOpenedPopup();
                // TryGetPopupOfType writes to shop, which is the caller's own pointer, so it has
                // to run before the comparison with the top popup. The caller goes on with the
                // refreshed pointer.
                quiet = InputFree() && top != nullptr && popups.TryGetPopupOfType(shop) &&
                                top == static_cast<ui::popup::BasePopupProvider*>(shop)
                            ? quiet + 1
                            : 0;
                // Ends on the 31st quiet try in a row. A shorter pause between two rewards
                // therefore does not pass for the end of them.
                return quiet > 30;
            },
            1200);
    }

    // Walks the tree depth first, a parent before its children, and appends to found without
    // clearing it. An inactive object ends its branch, so nothing beneath it is reported.
    template <typename T>
    static void Find(GameObject& object, std::vector<T*>& found) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (T* component = object.GetComponent<T>()) {
            found.push_back(component);
        }
        for (GameObject* child : object.Children()) {
            Find(*child, found);
        }
    }
};

// The numbers run as follows: 30 jettons to start with and four purchases at 5 each, leaving 25,
// 20, 15 and 10. The spent total goes 5, 10, 15, 20, and at 20 the first extra reward is due.
TEST_F(JettonsShopWindowTest, AJettonSlotBoughtFromTheHudsShopFliesIntoTheBarAndPays) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    // Written before Boot so that the game starts from this record. The saved value 1 is what the
    // assertion's message below calls level 2.
    Write("Main/persistent.json", R"({"Level":1})");
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    meta::jettons::JettonsShopService* shop = game.Jettons().FindJettonsShopService();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->IsMechanicUnlocked().Value()) << "the shop opens at level 2";
    // The jettons the mined rocks would have brought.
    game.Balance()
        .ResourceUtility()
        .GetResourceReadWrite(UniversalRewardType::Jetton)
        .ResetWithRedraw(BigInteger(30));
    const BigInteger elixir = Held(UniversalRewardType::Elixir);

    ui::window::WindowController& windows = game.Windows().WindowController();
    ui::window::gamehud::MiddleHudComponentWindow* middle = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(middle));
    ui::popup::PopupController& popups = game.Popups().PopupController();
    // The offers that opened at the level's start are put off, as a player does first.
    popups.CloseAllPopups();
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 240));

    ui::window::gamehud::JettonsHudButton* hudButton = nullptr;
    // The sidebars object and the button are both looked up again on each try, as either may be
    // missing at first.
    ASSERT_TRUE(RunUntil(
        [&] {
            GameObject* sidebars = middle->SidebarsObject();
            hudButton = sidebars != nullptr ? ShopButton(*sidebars) : nullptr;
            return hudButton != nullptr && hudButton->Button() != nullptr;
        },
        240))
        << "the HUD shows the jettons shop's button";
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 120));
    Click(*hudButton->Button());
    ui::popup::jettonsshop::JettonsShopPopupProvider* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(popup) && InputFree(); }, 240))
        << "the button opens the jettons shop";
    SaveScreen("jettons-shop-popup");

    // The info button opens the shop's help over it; its close button brings the shop back.
    GameObject* info = popup->Owner().FindChild("Content/InfoButton");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->GetComponent<platform::ui::Button>(), nullptr);
    Click(*info->GetComponent<platform::ui::Button>());
    ui::popup::jettonsshop::JettonsShopHelpPopupProvider* help = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(help) && InputFree(); }, 240))
        << "the info button opens the shop's help";
    RunFrames(120);  // the pictures have popped in
    SaveScreen("jettons-shop-help-popup");
    ASSERT_NE(help->CloseButton(), nullptr);
    Click(*help->CloseButton());
    ASSERT_TRUE(RunUntil([&] { return !popups.TryGetPopupOfType(help) && InputFree(); }, 240));
    // Fetches the shop again once the help is gone, because popup is dereferenced from here on.
    ASSERT_TRUE(popups.TryGetPopupOfType(popup));

    platform::ui::Button* elixirSlot = SlotButton(*popup, "jettons_shop_elixir");
    ASSERT_NE(elixirSlot, nullptr) << "the shop shows the pack's elixir slot";
    Click(*elixirSlot);
    // The buy popup asks first; its button buys.
    ASSERT_TRUE(RunUntil(
        [&] { return popups.IsPopupOpenedOfViewType(ui::popup::shop::BuyResourcePopupProvider::ViewType); },
        240))
        << "the slot's button opens the buy popup";
    SaveScreen("jettons-shop-buy-popup");
    ASSERT_TRUE(Confirm()) << "the buy popup's button buys";

    // The price flies into the bar first; only then is it paid.
    EXPECT_EQ(Held(UniversalRewardType::Jetton), BigInteger(30)) << "nothing is paid before the flight";
    GameObject* flight = popup->Owner().FindChild("Content/JettonsFlight");
    ASSERT_NE(flight, nullptr);
    bool flown = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Remembers that the flight was seen active on some try. It is expected to be hidden
            // again by the time the jettons are paid, so a single look after the wait would miss
            // it.
            flown = flown || flight->ActiveInHierarchy();
            return Held(UniversalRewardType::Jetton) == BigInteger(25);
        },
        600))
        << "the slot is paid after the flight";
    EXPECT_TRUE(flown) << "the price flew into the bar";
    EXPECT_FALSE(flight->ActiveInHierarchy()) << "and landed";
    EXPECT_EQ(Held(UniversalRewardType::Elixir), elixir + BigInteger(50)) << "and its elixir is given";
    // Held by reference and read again after the later purchases, so it has to show the current
    // record, not a snapshot.
    const userdata::ShopData::ReadOnly& record =
        game.Parent().Records().UserDataContainer().Shop().ReadOnly();
    EXPECT_EQ(record.JettonsSpent(), BigInteger(5));
    EXPECT_EQ(record.GetJettonsShopSlotPurchaseCount("jettons_shop_elixir"), 1);
    SaveScreen("jettons-shop-rewards");
    ASSERT_TRUE(TapAwayRewards(popup)) << "the elixir's reward is tapped away and the shop is back";
    ASSERT_NE(popup->ExtraReward(), nullptr);
    // 5 of 20 is 0.25, so a fill from 0.24 to 0.26 passes.
    EXPECT_NEAR(popup->ExtraReward()->FillAmount(), 5.0f / 20.0f, 0.01f) << "the bar holds 5 of the first 20";
    EXPECT_FALSE(popup->ExtraReward()->IsRewardButtonEnabled());
    SaveScreen("jettons-shop-after-purchase");

    // Three more fill the bar; its button then pays the first extra reward, five gems.
    for (int bought = 2; bought <= 4; ++bought) {
        // Looked up in every round, since the slots are drawn again after a purchase.
        platform::ui::Button* slot = SlotButton(*popup, "jettons_shop_elixir");
        ASSERT_NE(slot, nullptr);
        Click(*slot);
        ASSERT_TRUE(Confirm()) << "purchase " << bought;
        // Confirm returns when the buy popup is gone, which is before the price is paid, so the
        // payment needs its own wait.
        ASSERT_TRUE(RunUntil([&] { return record.JettonsSpent() == BigInteger(5 * bought); }, 600))
            << "purchase " << bought << " is paid";
        ASSERT_TRUE(TapAwayRewards(popup));
    }
    EXPECT_EQ(Held(UniversalRewardType::Jetton), BigInteger(10));
    ui::popup::jettonsshop::JettonsShopExtraRewardView* bar = popup->ExtraReward();
    ASSERT_NE(bar, nullptr);
    // The stored total is already 20 here, but the button on screen may follow later, so it is
    // waited for.
    ASSERT_TRUE(RunUntil([&] { return bar->IsRewardButtonEnabled(); }, 240))
        << "the full bar offers its reward";
    SaveScreen("jettons-shop-full-bar");
    // Gems are read from the global container, while the shop's record comes from the other one.
    // The copy keeps the amount held before the claim.
    const BigInteger gems =
        game.Parent().Records().GlobalUserDataContainer().HardResource().ReadOnly().Value();
    GameObject* claim = bar->Owner().FindChild("RewardButton");
    ASSERT_NE(claim, nullptr);
    Click(*claim->GetComponent<platform::ui::Button>());
    ASSERT_TRUE(RunUntil(
        [&] {
            return game.Parent().Records().GlobalUserDataContainer().HardResource().ReadOnly().Value() ==
                   gems + BigInteger(5);
        },
        600))
        << "the bar's reward pays five gems";
    EXPECT_EQ(record.JettonsShopExtraRewardIndex(), 1) << "the next extra reward is the bar's goal";
    ASSERT_TRUE(TapAwayRewards(popup));
    // With the reward taken the button must be off again, so the same 20 jettons do not offer it
    // twice.
    EXPECT_FALSE(popup->ExtraReward()->IsRewardButtonEnabled());
}

}  // namespace
}  // namespace tobrins::startup
