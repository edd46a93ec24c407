// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the game's HUD in a
// real window, its coins counter rising while the shafts pay, and a mouse click on the buy button
// buying a tobrin.
#include <cstddef>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "balance/WorkerInfoProvider.h"
#include "common/ShaftType.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/ShaftWorkService.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/UserDataContainer.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/BuyWorkerHudButton.h"
#include "ui/window/resourceview/AbstractResourceWindowProvider.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"
#include "userdata/SoftResource.h"

namespace tobrins::startup {
namespace {

using platform::numeric::BigInteger;

// Checks the HUD against the running economy: first that income reaches both the stored coins and
// the drawn counter, then that one click on the buy button adds exactly one worker and takes
// coins. Both halves run in one game, so the shaft automated for the first half is still paying
// during the second. That is why the later checks take fresh baselines and allow for income.
class HudWindowTest : public test_support::GameWindowFixture {};

TEST_F(HudWindowTest, TheCoinsRiseAsTheShaftsPayAndTheBuyButtonBuysATobrin) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    ui::window::WindowController& windows = game.Windows().WindowController();

    ui::window::resourceview::AbstractResourceWindowProvider* bar = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(bar)) << "the resource bar is up with the HUD";
    ui::window::resourceview::ResourceUiWindowProvider* coins = bar->CoinsView();
    ASSERT_NE(coins, nullptr);
    // A shaft of the level set working on its own, as the player would have it.
    std::shared_ptr<field::Shaft> shaft;
    // Takes the first shaft that is not a smithy and stops. With none in the level, shaft stays
    // null and the assertion after the loop ends the test.
    for (const auto& candidate : game.Field().Field().GetAll<field::Shaft>()) {
        if (candidate->Type() != common::ShaftType::Smithy) {
            shaft = candidate;
            break;
        }
    }
    ASSERT_NE(shaft, nullptr);
    shaft->SetIsActivated(true);
    shaft->SetIsAutomated(true);
    // Sent after both flags are set, so that whoever listens sees the shaft in its final state.
    // The next line expects it to be working at once, with no frame run in between.
    game.Field().EntityStateChanged().Dispatch(shaft);
    ASSERT_TRUE(game.Level().ShaftWorkService().IsWorking(*shaft));

    // A reference, so later reads see the current coins, while paidBefore keeps the old amount.
    const userdata::SoftResource& soft = game.Parent().Records().UserDataContainer().SoftReadOnly();
    const BigInteger paidBefore = soft.Value();
    const std::string shownBefore = coins->CounterText();
    // Both must hold in the same try: coins that rise without a new text on the counter do not
    // pass. The limit comes to 10800.
    ASSERT_TRUE(RunUntil([&] { return soft.Value() > paidBefore && coins->CounterText() != shownBefore; },
                         3 * 60 * 60))
        << "the shafts pay and the counter follows; shown " << coins->CounterText();

    ui::window::gamehud::BottomHudComponentWindow* bottom = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(bottom));
    ui::window::gamehud::BuyWorkerHudButton* buy = bottom->Buy();
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(buy->Button(), nullptr);
    balance::WorkerInfoProvider& workers = game.Balance().WorkerInfoProvider();
    // Coins are added only when the worker cannot be bought already. The grant is twice the price,
    // on top of what is held: for a price of 100 it adds 200.
    if (!workers.CanBuyWorker()) {
        // The price, with a margin for what the shafts' next pay would change.
        game.Parent().Records().UserDataContainer().SoftResource().IncrementWithRedraw(
            workers.WorkerPrice() * 2, false);
        RunFrames(2);
    }
    ASSERT_TRUE(workers.CanBuyWorker()) << "the level leaves room for one more tobrin";
    ASSERT_TRUE(buy->CanBuyWorker()) << "the button shows it can buy";
    ASSERT_TRUE(RunUntil([&game] { return !game.Parent().Interface().UIBlockerService().IsBlocked(); }, 120));
    // Both baselines are taken after the grant and the wait, right before the click, so only the
    // purchase and the shaft's income can change them.
    const std::int32_t countBefore = workers.WorkerCount();
    const BigInteger coinsBeforeBuy = soft.Value();

    Click(*buy->Button());
    ASSERT_TRUE(RunUntil([&] { return workers.WorkerCount() == countBefore + 1; }, 120))
        << "one tobrin more on the field";
    // Only a drop is checked, not the exact price, because the automated shaft may pay between the
    // click and this line.
    EXPECT_LT(soft.Value(), coinsBeforeBuy) << "the price was paid";
    RunFrames(30);
    // The wait above ends as soon as the count is one higher; the 30 extra frames give a second
    // purchase from the same click time to show as countBefore + 2.
    EXPECT_EQ(workers.WorkerCount(), countBefore + 1) << "one click buys one";
}

}  // namespace
}  // namespace tobrins::startup
