// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): at level 3 the HUD's
// wheel button opens the wheel window with the pack's slots; its free spin turns the wheel and pays
// the slot won, and with the desktop's ads reporting no fill no ads button shows.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/WheelInfoService.h"
#include "config/UniversalRewardType.h"
#include "config/WheelConfig.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/SpecificConfigContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/WheelHudButton.h"
#include "ui/window/wheel/WheelContainerProvider.h"
#include "ui/window/wheel/WheelOneObjectProvider.h"
#include "ui/window/wheel/WheelWindowProvider.h"

namespace tobrins::startup {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;

// The one test here walks a single booted game through the whole visit to the wheel, so its steps
// build on each other. ASSERT stops it where a later step would use a missing object, and EXPECT
// lets it go on to the remaining checks.
class WheelWindowInWindowTest : public test_support::GameWindowFixture {
protected:
    WheelWindowInWindowTest() : GameWindowFixture(720, 1280) {}

    // Polled before the first clicks, because a click sent while the interface blocker is up may
    // not reach its button.
    bool InputFree() const { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }
    // Returns the amount by value at the moment of the call, so a result stored before the spin
    // can be compared with a later reading.
    BigInteger Held(UniversalRewardType type) const {
        return Game()->Balance().ResourceUtility().GetResourceReadOnly(type).Value();
    }
};

TEST_F(WheelWindowInWindowTest, TheHudsWheelButtonOpensTheWheelWhichSpinsAndPays) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    // The save has to be written before Boot for the game to start from it. The record holds Level
    // 2 where the player is at level 3.
    Write("Main/persistent.json", R"({"Level":2})");
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    balance::WheelInfoService& wheel = game.Balance().WheelInfoService();
    ASSERT_TRUE(wheel.IsUnlocked());
    // The wheel comes from the pack as the game loads it: its eight slots, and a new player's ad
    // spins filled to the pack's maximum.
    const config::WheelConfig& config = game.Parent().Records().SpecificConfigContainer().Wheel;
    // The loop over the segments below asks the wheel for SegmentCount objects, so a pack with
    // another number of slots stops the test here.
    ASSERT_EQ(config.Slots.size(),
              static_cast<std::size_t>(ui::window::wheel::WheelContainerProvider::SegmentCount));
    EXPECT_GT(config.MaxAdsLaunchCount, 0);
    EXPECT_EQ(wheel.AdsCount(), config.MaxAdsLaunchCount);
    // Empty until the service reports a spin, which tells "nothing paid yet" from any reward. It
    // is declared before the subscriptions, so an ASSERT that leaves the test early destroys them
    // before the variable the callback writes to.
    std::optional<balance::WheelInfoService::RewardedSpin> won;
    platform::reactive::CompositeDisposable subscriptions;
    subscriptions.Add(wheel.Rewarded().Subscribe(
        [&won](const balance::WheelInfoService::RewardedSpin& spin) { won = spin; }));

    ui::window::WindowController& windows = game.Windows().WindowController();
    ui::window::gamehud::MiddleHudComponentWindow* middle = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(middle));
    ui::popup::PopupController& popups = game.Popups().PopupController();
    // Popups that are open after the start are closed first and given up to 240 frames to go,
    // leaving the HUD uncovered for the click.
    popups.CloseAllPopups();
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 240));

    ui::window::gamehud::WheelHudButton* button = nullptr;
    // The sidebars and the button are looked up again on each poll, since either may not exist
    // yet. The wait ends only when the button is active and has its inner Button, which the click
    // then dereferences.
    ASSERT_TRUE(RunUntil(
        [&] {
            platform::engine::GameObject* sidebars = middle->SidebarsObject();
            button = sidebars != nullptr
                         ? sidebars->GetComponentInChildren<ui::window::gamehud::WheelHudButton>()
                         : nullptr;
            return button != nullptr && button->Owner().ActiveInHierarchy() && button->Button() != nullptr;
        },
        240))
        << "the HUD shows the wheel's button";
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 120));
    Click(*button->Button());
    ui::window::wheel::WheelWindowProvider* wheelWindow = nullptr;
    ASSERT_TRUE(RunUntil([&] { return windows.TryGetOpenedWindowOfType(wheelWindow); }, 120))
        << "the button opens the wheel window";
    // An opened window is not yet one that takes input, so the blocker is waited for a second time
    // before the free spin is clicked.
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 120));
    ASSERT_TRUE(RunUntil([&] { return wheelWindow->FreeButton()->Owner().ActiveInHierarchy(); }, 120))
        << "a new player has the day's free spin";
    for (std::int32_t index = 0; index < ui::window::wheel::WheelContainerProvider::SegmentCount; ++index) {
        EXPECT_FALSE(wheelWindow->Wheel()->GetObjectByIndex(index)->Text()->GetText().empty())
            << "segment " << index << " shows the pack's slot";
    }
    SaveScreen("wheel-window");

    // Both amounts are read before the click, because the reward is paid before the wheel turns
    // and a later reading would already include it.
    const BigInteger gems = Held(UniversalRewardType::Gem);
    const BigInteger coins = Held(UniversalRewardType::Coin);
    Click(*wheelWindow->FreeButton());
    ASSERT_TRUE(RunUntil([&] { return wheelWindow->PanelState().IsBusy; }, 60)) << "the wheel turns";
    // The reward has to be known as soon as the panel is busy. The turn that follows just shows a
    // result that is already decided and paid.
    ASSERT_TRUE(won.has_value()) << "the spin pays before the wheel turns";
    EXPECT_EQ(won->first, balance::WheelSpinSource::Free);
    RunFrames(100);
    SaveScreen("wheel-window-spinning");
    ASSERT_TRUE(RunUntil([&] { return !wheelWindow->PanelState().IsBusy; }, 900)) << "the spin ends";
    SaveScreen("wheel-window-reward");

    const config::WheelSlot& slot = won->second;
    // The rotor's final angle is turned back into a segment index and compared with the slot in
    // the reward, which ties what the player sees to what was paid.
    EXPECT_EQ(ui::window::wheel::WheelContainerProvider::IndexAtRotation(wheelWindow->Wheel()->RotorAngle()),
              slot.Index)
        << "the wheel stops at the slot paid";
    // The checks depend on the slot won. A gem slot must add exactly its value: with 10 gems held
    // and a slot value of "50", 60 are expected. After a time potion the coins must not have
    // dropped.
    if (slot.Type == UniversalRewardType::Gem) {
        EXPECT_EQ(Held(UniversalRewardType::Gem), gems + BigInteger(std::stoll(slot.Value)));
    } else if (slot.Type == UniversalRewardType::TimePotion) {
        EXPECT_GE(Held(UniversalRewardType::Coin), coins);
    }
    EXPECT_FALSE(wheel.HasFree());
    EXPECT_EQ(game.Balance().ResourceUtility().GetResourceReadOnly(UniversalRewardType::Gem).Value(),
              Held(UniversalRewardType::Gem));
    // The desktop's ads report no fill: ad spins wait behind the not-loaded note, never an ads button.
    EXPECT_EQ(wheelWindow->AdNotLoaded()->ActiveInHierarchy(), wheel.AdsCount() > 0);
    // This is the counterpart of the note checked above: with two ad spins left the note shows and
    // this button is hidden, with none left it is the other way round.
    EXPECT_EQ(wheelWindow->NotReadyButton()->Owner().ActiveInHierarchy(), wheel.AdsCount() == 0);
    EXPECT_FALSE(wheelWindow->AdsButton()->Owner().ActiveInHierarchy());
    EXPECT_TRUE(wheelWindow->CloseButton()->Interactable());

    Click(*wheelWindow->CloseButton());
    EXPECT_TRUE(RunUntil(
        [&] { return !windows.IsWindowOpenedOfType<ui::window::wheel::WheelWindowProvider>(); }, 120));
    // The callback holds a reference to a local variable, so it is unsubscribed before the test
    // returns.
    subscriptions.Clear();
}

}  // namespace
}  // namespace tobrins::startup
