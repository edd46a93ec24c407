/*
 * Drives the adventure mode from a booted game to its pass popup once per screen size, and checks
 * the picture at four stops along the way. The stops form one chain: the intro must be claimed
 * before the map can be judged, and the compass popup closed before the pass panel's button is
 * pressed. At each stop the UI is first left to settle and then dumped for the shared checks. The
 * map stop also measures live rectangles, comparing the HUD's parts with one another and with the
 * camera's view of the map.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "UiDumpChecks.h"
#include "adventure/AdventureService.h"
#include "common/UILocale.h"
#include "field/WorldSizeProvider.h"
#include "field/view/CameraService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/adventure/AdventureContext.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "ui/adventure/AdventureUIManager.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/adventure/AdventureCompassInfoPopupProvider.h"
#include "ui/popup/adventure/AdventureIntroTutorialPopupProvider.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/adventure/AdventureHudComponentWindow.h"
#include "ui/window/adventure/AdventureHudPremiumPassPanel.h"
#include "ui/window/adventure/AdventureRegionButtonComponent.h"
#include "ui/window/adventure/ZonesScrollController.h"

namespace tobrins::startup {
namespace {

using test_support::ScreenSize;
using test_support::Value;

// The adventure's screens at every checked size, as a player at the adventure button's level meets
// them: the intro popup over the map, the map with its HUD, the compass info popup, the pass popup. Each
// shows inside the screen, every image with its art and every text resolved.
class AdventureScreenFitTest : public test_support::RootsFixture,
                               public ::testing::WithParamInterface<ScreenSize> {
protected:
    // Googletest sets the parameter before it constructs the fixture, so GetParam() is valid here.
    // The size is in place before the test body calls Boot(), so the game starts on the screen
    // under test.
    AdventureScreenFitTest() { device_.SetScreenSize(GetParam()); }

    // Waits for input to be unblocked, then lets the scaling run out. The wait's own result is
    // dropped; what counts is the blocker's state after those extra frames, so a block that
    // returns in the meantime makes this false.
    bool Settled() {
        RunUntil([this] { return !root_->Interface().UIBlockerService().IsBlocked(); }, 240);
        // Windows and popups scale in: the dump waits for their end.
        RunFrames(40);
        return !root_->Interface().UIBlockerService().IsBlocked();
    }
    // A failed ASSERT in here leaves only this function: the calling test carries on with its next
    // line. The name is put in the trace so that a failure tells which screen it belongs to.
    void Check(const std::string& name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Settled());
        // One dump feeds the three checks below, with no frames run in between, so they all judge
        // the same moment.
        const Value dump = test_support::DumpNow(*scenes, device_.Screen(), save_.Path() / "ui-dump.json");
        test_support::ExpectInside(dump, GetParam());
        test_support::ExpectEveryImageHasASprite(dump);
        test_support::ExpectEveryTextResolved(dump, test_support::StringTable(Content()));
    }
};

// The map and its HUD each have their own room: the camera shows the map's whole width, the zone
// buttons keep to the map's right-hand border column, and no two of the HUD's parts lie over one
// another.
void ExpectTheHudLeavesTheMapItsRoom(GameContext& game,
                                     const ui::window::adventure::AdventureHudComponentWindow& hud) {
    const field::view::CameraService& camera = game.Camera().CameraService();
    const float mapWidth = game.Camera().WorldSizeProvider().Size().x;
    const platform::ui::Rect& visible = camera.VisibleRect();
    // World x runs from 0 at the map's left edge to mapWidth at its right. Both ends are compared
    // for nearness, so a view wider than the map fails as well as a cut one: for a width of 11,
    // the right end must lie within 0.001 of 11.
    EXPECT_NEAR(visible.XMin(), 0.0f, 1e-3f) << "the map's left edge is cut";
    EXPECT_NEAR(visible.XMax(), mapWidth, 1e-3f) << "the map's right edge is cut";

    std::vector<std::pair<std::string, platform::ui::Rect>> parts;
    // Collects a part's screen rectangle under the name used in failure messages. A missing object
    // is a failure, but an inactive one is left out without complaint, since it takes up no room.
    // The ASSERT returns from the lambda only.
    const auto add = [&parts](const std::string& name, platform::engine::GameObject* object) {
        ASSERT_NE(object, nullptr) << name;
        if (object->ActiveInHierarchy()) {
            parts.emplace_back(name, platform::ui::RectTransform::Of(*object).ScreenRect());
        }
    };
    add("the exit button", &hud.ExitButton()->Owner());
    add("the compass counter", &hud.CompassCounter()->Owner());
    add("the compass info button", &hud.CompassInfoButton()->Owner());
    for (const char* part : {"RegionIcon", "RegionTitle", "Rewards", "PremiumButton"}) {
        add(std::string("the pass panel's ") + part, hud.PremiumPanel()->Owner().FindChild(part));
    }
    const ui::window::adventure::ZonesScrollController* zones = hud.GetZonesScrollController();
    ASSERT_NE(zones, nullptr);
    ASSERT_NE(zones->Container(), nullptr);
    // The right-hand border column starts one cell in from the map's right edge.
    const float borderColumn =
        camera.WorldPositionToScreenPoint({mapWidth - 1.0f, 0.0f, visible.Center().y}).x;
    std::size_t buttons = 0;
    for (platform::engine::GameObject* child : zones->Container()->Children()) {
        // The container may hold children that are not zone buttons. Hidden buttons must be
        // skipped here too: add() would append nothing for them, and parts.back() below would then
        // be some other part's rectangle.
        if (child->GetComponent<ui::window::adventure::AdventureRegionButtonComponent>() == nullptr ||
            !child->ActiveInHierarchy()) {
            continue;
        }
        const std::string name = "zone button " + std::to_string(++buttons);
        add(name, child);
        // Half a unit of slack absorbs rounding: with the column at 490, a button whose x is 489.6
        // passes and one at 489.4 fails.
        EXPECT_GE(parts.back().second.x, borderColumn - 0.5f) << name << " covers the map's cells";
    }
    // Without at least one visible button the loop above would have compared nothing and passed.
    EXPECT_GT(buttons, 0u);
    // Starting b after a compares each pair once and no part with itself: three parts give (0,1),
    // (0,2) and (1,2).
    for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            const platform::ui::Rect common = parts[a].second.Intersect(parts[b].second);
            // Parts overlap only when the shared area exceeds 0.5 in both directions. Neighbours
            // that share a strip 0.4 wide and 30 high pass; a shared 0.6 by 0.6 corner fails.
            EXPECT_FALSE(common.width > 0.5f && common.height > 0.5f)
                << parts[a].first << " and " << parts[b].first << " overlap";
        }
    }
}

TEST_P(AdventureScreenFitTest, TheAdventuresScreensShowInsideTheScreen) {
    // Must be written before Boot(), so that startup finds it. Level 2 is the stored level at
    // which the migration tests expect the adventure button to be offered; at 1 they expect it
    // hidden.
    Write("Main/persistent.json", R"({"Level":2})");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    adventure::AdventureService& adventure = game.Adventure().AdventureService();
    adventure.RunAdventureMode();
    // An entry that fails drops its visit, so waiting for either outcome ends the wait early; the
    // next line then tells success from failure.
    ASSERT_TRUE(RunUntil([&adventure] { return adventure.IsActive() || !adventure.HasVisit(); }));
    ASSERT_TRUE(adventure.IsActive());
    AdventureContext* visit = AdventureContext::Instance();
    ui::popup::PopupController& popups = game.Popups().PopupController();

    ui::popup::adventure::AdventureIntroTutorialPopupProvider* intro = nullptr;
    // The lookup fills intro through the reference capture, so the pointer is set once the wait
    // succeeds.
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(intro); }, 240)) << "the intro opens";
    Check("the adventure intro popup");
    // Check() has run frames since the popup was found, so it is looked up again before its button
    // is used.
    ASSERT_TRUE(popups.TryGetPopupOfType(intro));
    ASSERT_NE(intro->ClaimButton(), nullptr);
    ASSERT_TRUE(intro->ClaimButton()->Press());
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 240))
        << "the claim closes the intro";

    ui::window::adventure::AdventureHudComponentWindow* hud = visit->AdventureUIManager->HudWindow();
    ASSERT_NE(hud, nullptr);
    Check("the adventure map");
    // Comes after Check() because the rectangles are read as they are now, and the HUD has to have
    // finished scaling in.
    ExpectTheHudLeavesTheMapItsRoom(game, *hud);

    ASSERT_NE(hud->CompassInfoButton(), nullptr);
    ASSERT_TRUE(hud->CompassInfoButton()->Press());
    ui::popup::adventure::AdventureCompassInfoPopupProvider* info = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(info); }, 240)) << "the compass info opens";
    Check("the compass info popup");
    ASSERT_TRUE(popups.TryGetPopupOfType(info));
    ASSERT_NE(info->CloseButton(), nullptr);
    ASSERT_TRUE(info->CloseButton()->Press());
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 240));

    // The pass panel's button opens the pass of the zone on offer.
    ASSERT_TRUE(Settled());
    ASSERT_NE(hud->PremiumPanel(), nullptr);
    platform::engine::GameObject* premium = hud->PremiumPanel()->Owner().FindChild("PremiumButton");
    ASSERT_NE(premium, nullptr);
    ASSERT_TRUE(premium->GetComponent<platform::ui::Button>()->Press());
    ui::popup::adventure::AdventurePremiumPassPopupProvider* pass = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(pass); }, 240)) << "the pass popup opens";
    Check("the premium pass popup");
}

// All four sizes are 9:16 (540 / 960 = 1080 / 1920 = 0.5625), so the runs differ in scale, not in
// shape.
INSTANTIATE_TEST_SUITE_P(Screens, AdventureScreenFitTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{720, 1280}, ScreenSize{648, 1152},
                                           ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             // The returned text becomes part of the test's name, which googletest
                             // requires to be unique within the suite.
                             return test_support::ScreenName(info.param);
                         });

}  // namespace
}  // namespace tobrins::startup
