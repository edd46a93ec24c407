// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the HUD's cards
// button opens the cards window with every card of the pack in its section, laid out inside the
// screen at each size players have; a second press opens no second window, a tap on a card that is
// not locked opens its upgrade popup, and the close button closes the window.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/CardInfoProvider.h"
#include "config/CardsConfig.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "startup/roots/UiDumpChecks.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cardupgrade/CardUpgradePopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardSectionProvider.h"
#include "ui/window/cards/CardWindowProvider.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"

namespace tobrins::startup {
namespace {

using platform::device::ScreenSize;
using ui::window::cards::CardProvider;
using ui::window::cards::CardWindowProvider;

// Every test runs once for each screen size of the suite below, each time in a window of that
// size. The helpers wait out whatever would swallow a click, such as input blockers and start-up
// offers, and count the cards on show.
class CardsWindowTest : public test_support::GameWindowFixture,
                        public ::testing::WithParamInterface<ScreenSize> {
protected:
    CardsWindowTest() : GameWindowFixture(GetParam().width, GetParam().height) {}

    // Unlike a plain check this runs the game until the blocker lifts, and gives false if it
    // hasn't within the limit.
    bool Free() {
        return RunUntil([this] { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }, 600);
    }
    // Puts off the offers that pop up at the start, until none has come for a while.
    bool WithoutPopups() {
        ui::popup::PopupController& popups = Game()->Popups().PopupController();
        // Counts the polls in a row that found no popup open.
        int quiet = 0;
        return RunUntil(
            [&] {
                if (popups.IsAnyPopupOpen()) {
                    // Any popup starts the count over: one that appears after 50 quiet polls means
                    // another 121 are needed.
                    popups.CloseAllPopups();
                    quiet = 0;
                    return false;
                }
                // True from the 121st quiet poll on, provided input is free. The count is raised
                // before the blocker is looked at, so blocked polls count as quiet, and the wait
                // ends as soon as the blocker lifts.
                return ++quiet > 120 && !Game()->Parent().Interface().UIBlockerService().IsBlocked();
            },
            2400);
    }
    // Adds up the direct children of the three sections' grids. A section or grid that is missing
    // adds nothing, so a gap shows as a total that is too low.
    static std::size_t CardsIn(CardWindowProvider& window) {
        std::size_t count = 0;
        for (auto* section : {window.FoundSection(), window.NotFoundSection(), window.LockedSection()}) {
            if (section != nullptr && section->Grid() != nullptr) {
                count += section->Grid()->Owner().Children().size();
            }
        }
        return count;
    }
};

TEST_P(CardsWindowTest, TheHudsCardsButtonOpensTheCardsWindow) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Write("Main/persistent.json", R"({"Level":2})");
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    // An offer lying over the HUD would take the click meant for the cards button.
    ASSERT_TRUE(WithoutPopups());

    ui::window::WindowController& windows = game.Windows().WindowController();
    ui::window::gamehud::BottomHudComponentWindow* bottom = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(bottom));
    ASSERT_NE(bottom->Cards(), nullptr);
    ASSERT_NE(bottom->Cards()->Button(), nullptr);
    Click(*bottom->Cards()->Button());
    CardWindowProvider* cards = nullptr;
    ASSERT_TRUE(RunUntil([&] { return windows.TryGetOpenedWindowOfType(cards); }, 120))
        << "the HUD's cards button opens the cards window";
    // Taken from the loaded config, so the test follows the pack when cards are added or removed.
    const std::size_t total = game.Field().CardInfoProvider().CardsConfig().Cards.size();
    // With an empty config, an empty window would satisfy the comparison below as 0 == 0.
    ASSERT_GT(total, 0u);
    // Polled, as the cards may not all be there when the window opens. Equality also catches a
    // card that is shown twice.
    ASSERT_TRUE(RunUntil([&] { return CardsIn(*cards) == total; }, 120)) << "every card of the pack is shown";
    ASSERT_TRUE(Free());
    RunFrames(60);  // the sweep has gone over the list

    // One snapshot of the settled layout serves the three checks below, so they all judge the same
    // frame.
    const platform::json::Value dump =
        test_support::DumpNow(*scenes, device_.Screen(), save_.Path() / "ui-dump.json");
    test_support::ExpectInside(dump, GetParam());
    test_support::ExpectEveryImageHasASprite(dump);
    test_support::ExpectEveryTextResolved(dump, test_support::StringTable(content_));
    for (const platform::ui::Image* image : cards->Owner().GetComponentsInChildren<platform::ui::Image>()) {
        // An image with no sprite set is allowed; one that names a sprite must have a width above
        // zero. EXPECT lets the loop go on and report each bad image by name.
        if (image->GetSprite().has_value()) {
            EXPECT_GT(image->GetSprite()->width, 0.0f)
                << image->Owner().Name() << " shows \"" << image->GetSprite()->key
                << "\", which the pack lacks";
        }
    }
    // One picture is enough; the other three sizes run the same checks without saving any.
    if (GetParam().width == 720) {
        SaveScreen("cards-window");
    }

    // The window is open already: the button opens no second one.
    Click(*bottom->Cards()->Button());
    // A fixed run of frames, because there is no event to wait for when nothing should happen.
    RunFrames(30);
    // Counts the entries of this type, since asking whether such a window is open couldn't tell
    // one from two.
    std::size_t open = 0;
    for (const auto& type : windows.OpenWindows()) {
        open += type == CardWindowProvider::ViewType ? 1 : 0;
    }
    EXPECT_EQ(open, 1u);

    // The first card shown that is not locked opens its upgrade popup.
    CardProvider* tapped = nullptr;
    for (CardProvider* card : cards->Owner().GetComponentsInChildren<CardProvider>()) {
        // Whether a card is locked is judged by its button, which must exist, be interactable and
        // be active in the hierarchy.
        if (card->ClickButton() != nullptr && card->ClickButton()->Interactable() &&
            card->ClickButton()->Owner().ActiveInHierarchy()) {
            tapped = card;
            break;
        }
    }
    // If no card can be tapped, the popup part is left out and the test goes on to the close
    // button.
    if (tapped != nullptr) {
        Click(*tapped->ClickButton());
        ui::popup::cardupgrade::CardUpgradePopupProvider* popup = nullptr;
        ASSERT_TRUE(RunUntil([&] { return game.Popups().PopupController().TryGetPopupOfType(popup); }, 120))
            << "a tap on card " << tapped->Id() << " opens its upgrade popup";
        ASSERT_TRUE(Free());
        if (GetParam().width == 720) {
            SaveScreen("cards-window-card-popup");
        }
        // The popup has to be gone and the input free again before the window's own close button
        // can be clicked.
        game.Popups().PopupController().CloseAllPopups();
        ASSERT_TRUE(RunUntil([&] { return !game.Popups().PopupController().IsAnyPopupOpen(); }, 240));
        ASSERT_TRUE(Free());
    }

    ASSERT_NE(cards->HeaderCloseButton(), nullptr);
    Click(*cards->HeaderCloseButton());
    // Asks by type and leaves the cards pointer alone, as the window it points to is being closed.
    ASSERT_TRUE(RunUntil([&] { return !windows.IsWindowOpenedOfType<CardWindowProvider>(); }, 240))
        << "the close button closes the window";
}

// The first three sizes share the 9:16 shape, a ratio of 0.5625, and differ in scale; 546 by 972
// is slightly narrower, at about 0.5617.
INSTANTIATE_TEST_SUITE_P(Windows, CardsWindowTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{720, 1280},
                                           ScreenSize{1080, 1920}, ScreenSize{546, 972}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return test_support::ScreenName(info.param);
                         });

}  // namespace
}  // namespace tobrins::startup
