/*
 * Boots the whole game and checks the camera against the loaded field: the order in which its
 * services start, the framing of the level, the answer to a new screen size and the picking of
 * entities. The tests wait for the game to be ready and run some frames before measuring, because
 * part of the framing happens after loading. Positions are compared in world units for the visible
 * rectangle and in pixels for the overlays and presses, with the camera service converting between
 * the two.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "common/Constants.h"
#include "common/ShaftType.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/Worker.h"
#include "field/view/CameraController.h"
#include "field/view/CameraRectInfo.h"
#include "field/view/CameraScroll.h"
#include "field/view/CameraService.h"
#include "field/view/EntityColliderService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/IColliderProvider.h"
#include "field/view/InputEntityProvider.h"
#include "field/view/ShaftEntityUiView.h"
#include "field/view/WorldCamera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogLevel.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/BoxCollider.h"
#include "startup/roots/GameContext.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;

class GameContextCameraTest : public test_support::RootsFixture {};

TEST_F(GameContextCameraTest, TheCameraStartsBeforeTheLevelLoadsAndTheScrollAfterIt) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // Listed in the expected order of starting; the six names give five neighbouring pairs, and
    // together these prove the whole order.
    const std::vector<std::string> order = {
        "CameraService.Initialize",      "CameraController.Initialize", "EntityColliderService.Initialize",
        "InputEventsService.Initialize", "LevelManager.Initialize",     "CameraScroll.Initialize"};
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(StepIndex(order[i - 1]), StepIndex(order[i])) << order[i - 1] << " before " << order[i];
    }
    // Checked apart from the list, since only its place before the camera matters here.
    EXPECT_LT(StepIndex("MiningService.Initialize"), StepIndex("CameraService.Initialize"));
}

TEST_F(GameContextCameraTest, TheLoadedLevelIsFramedOnItsSmithyAndTheScrollMovesTheCameraEachFrame) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);  // the level-loaded handlers run from the scheduler
    GameContext& game = *Game();
    const auto smithies = game.Field().Field().GetAll<field::Shaft>(
        [](const field::Shaft& shaft) { return shaft.Type() == common::ShaftType::Smithy; });
    // Fatal on purpose: the lines below read the front element, which an empty list would not
    // have.
    ASSERT_EQ(smithies.size(), 1u) << "the default level has its smithy";
    EXPECT_FALSE(game.Camera().CameraController().IsWaitingForSmithy());
    const auto visible = game.Camera().CameraService().VisibleRect();
    // The smithy's row fills one unit upward from its grid position, so both edges are checked. A
    // smithy in row 3 needs the view to start at 3 or lower and to reach at least 4.
    const float row = static_cast<float>(smithies.front()->GridPosition().y);
    EXPECT_GE(row, visible.YMin());
    EXPECT_LE(row + 1.0f, visible.YMax());
    // Across, the view is centred on the camera's rectangle and not on the smithy.
    EXPECT_NEAR(visible.Center().x, game.Camera().CameraRectInfo().CameraRect().Center().x, 1e-3f);

    // Pulled past the top, the scene's own ticks bring the content back within its edges.
    const float framed = game.Camera().CameraService().Target().y;
    // The target before and after the pull is kept, so the test first proves that the pull moved
    // the camera and only then that it came back.
    game.Camera().CameraScroll().SetVerticalNormalizedOffset(1.0f);
    const float pulled = game.Camera().CameraService().Target().y;
    EXPECT_GT(pulled, framed);
    // No scroll method is called from here on, so any movement back must come from the scene's own
    // frame updates.
    RunFrames(120);
    EXPECT_LT(game.Camera().CameraService().Target().y, pulled);
    // The view settles with its upper edge on the content's upper edge, not necessarily at the
    // height it was first framed.
    EXPECT_NEAR(game.Camera().CameraService().VisibleRect().YMax(),
                game.Camera().CameraRectInfo().CameraRect().YMax(), 0.01f);
    // One error in the log fails the test even when the positions are right.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

// A resized window frames the mine again: nine cells across, centred on the mine, whatever the
// window's proportions; the overlays over the cells keep their size to the cells.
TEST_F(GameContextCameraTest, EveryNewScreenSizeShowsNineCellsAcrossCentredOnTheMine) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    // Read from the default settings, so the expected width follows them if they change.
    const float across = field::view::WorldCamera::Settings{}.mainViewedGridSize;
    // The same width in world units, which is what the visible rectangle is measured in.
    const float cells = across * common::Constants::Cell::Size.x;
    std::shared_ptr<field::view::ShaftEntityUiView> overlay;
    ASSERT_FALSE(game.Field().Field().GetAll<field::Shaft>().empty());
    const std::shared_ptr<field::Shaft> shaft = game.Field().Field().GetAll<field::Shaft>().front();
    ASSERT_TRUE(game.EntityViews().EntityUiViewSpawner().TryGet(*shaft, overlay));
    // Overlay pixels per cell pixel.
    const auto overlayToCell = [&] {
        // The view's width in cells is fixed, so a cell's size in pixels follows from the screen's
        // width alone: with nine cells, 1920 pixels give about 213 a cell and 546 about 61.
        const float cellPixels = static_cast<float>(device_.Screen().width) / across;
        return platform::ui::RectTransform::Of(overlay->Owner()).ScreenRect().width / cellPixels;
    };
    // The ratio at the starting size is the yardstick for all later sizes. It must be above zero,
    // because the tolerance below is a fraction of it.
    const float portrait = overlayToCell();
    ASSERT_GT(portrait, 0.0f);
    // Tall, wide and square screens in turn, with a return to a tall one after the wide one, so a
    // size that depended on the previous screen would show up.
    for (const platform::device::ScreenSize screen :
         {platform::device::ScreenSize{546, 972}, {1920, 1080}, {648, 1152}, {1000, 1000}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        device_.SetScreenSize(screen);
        // The new size is picked up by the running scene, so frames must pass before anything is
        // measured.
        RunFrames(2);
        const auto visible = game.Camera().CameraService().VisibleRect();
        EXPECT_NEAR(visible.width, cells, 1e-3f);
        EXPECT_NEAR(visible.Center().x, game.Camera().CameraRectInfo().CameraRect().Center().x, 1e-3f);
        // The allowed difference is relative, a thousandth of the starting ratio.
        EXPECT_NEAR(overlayToCell(), portrait, portrait * 1e-3f);
        // ... and stand over their cell.
        const auto& rect = platform::ui::RectTransform::Of(overlay->Owner());
        const platform::ui::Rect drawn = rect.ScreenRect();
        const auto target = game.Camera().CameraService().WorldPositionToScreenPoint(shaft->WorldPosition());
        // The point compared is the overlay's pivot, not its corner. A rectangle drawn from x =
        // 100, 60 wide and with a pivot of 0.5, has it at 130; it must lie within half a pixel of
        // the shaft's projected position.
        EXPECT_NEAR(drawn.x + rect.Pivot().x * drawn.width, target.x, 0.5f);
        EXPECT_NEAR(drawn.y + rect.Pivot().y * drawn.height, target.y, 0.5f);
    }
}

// The world views' colliders reach the picking: a press on a tobrin the camera shows picks that
// tobrin through its view's collider.
TEST_F(GameContextCameraTest, APressOnAVisibleTobrinPicksItThroughItsViewsCollider) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    const auto visible = game.Camera().CameraService().VisibleRect();
    // Counts the tobrins really tested, since those near or beyond the edge are skipped.
    std::size_t picked = 0;
    for (const auto& worker : game.Field().Field().GetAll<field::Worker>()) {
        const auto view =
            game.EntityViews().EntityWorldViewSpawner().Get<field::view::IColliderProvider>(*worker);
        ASSERT_NE(view, nullptr);
        // The box's centre is needed for the press, so the collider has to be a box and not just
        // any collider.
        const auto* box = dynamic_cast<const platform::world::BoxCollider*>(view->Collider());
        ASSERT_NE(box, nullptr);
        // The centre is given in the view's own space and must be brought into the world first.
        // The field's vertical axis is the world's z, which is why z is compared with the
        // rectangle's Y edges below.
        const platform::engine::Vector3 center = box->Owner().GetTransform().TransformPoint(box->Center());
        // Well inside the view: a tobrin at the edge may be cut by it.
        if (center.x < visible.XMin() + 0.5f || center.x > visible.XMax() - 0.5f ||
            center.z < visible.YMin() + 0.5f || center.z > visible.YMax() - 0.5f) {
            continue;
        }
        const platform::engine::Vector3 screen =
            game.Camera().CameraService().WorldPositionToScreenPoint(center);
        const platform::ui::Vector2 point{screen.x, screen.y};
        platform::world::Collider* hit = nullptr;
        // Fatal, so the lookups below never run with a null collider.
        ASSERT_TRUE(game.Camera().CameraService().TryGetCollider(point, hit));
        // The same press is resolved in two ways, from the collider that was hit and straight from
        // the screen point, and both must name this tobrin.
        EXPECT_EQ(game.Camera().EntityColliderService().GetEntityByCollider(hit), worker);
        EXPECT_EQ(game.Camera().InputEntityProvider().GetEntityByScreenPos<field::Worker>(point), worker);
        ++picked;
    }
    // Without this the test would pass when every tobrin had been skipped.
    EXPECT_GT(picked, 0u) << "the framed level shows a tobrin";
}

}  // namespace
}  // namespace tobrins::startup
