/*
 * Drives the real camera service, camera rectangle, scroll and controller that the base fixture
 * wires together, and checks them through what the camera shows. Level changes reach the
 * controller by adding entities to the field, dispatching entity changes or resizing the banner,
 * and the outcome is read back from the visible rectangle, the target or the scroll offset. Tweens
 * and shakes advance by stepping frames, so a test that expects motion has to run them itself.
 * Moves made without a tween are checked at once, with no frame in between.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ShaftType.h"
#include "field/CameraWorld.h"
#include "field/Gate.h"
#include "field/Shaft.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/world/BoxCollider.h"

namespace tobrins::field::testing {
namespace {

using platform::engine::Vector3;
using platform::world::testing::ExpectNear;

// Returns a one-cell smithy that is not on the field yet; the caller adds it, since the moment of
// adding is itself under test. The grid position and the cell list have to name the same cell.
std::shared_ptr<Shaft> SmithyAt(common::Int2 cell) {
    auto smithy = std::make_shared<Shaft>();
    smithy->SetType(common::ShaftType::Smithy);
    smithy->SetGridPosition(cell);
    smithy->SetCells({cell});
    return smithy;
}

// Runs on the default settings, whose main-game pitch is 50 degrees. The 13.5 units of view height
// then fall aslant on the level and cover 13.5 / sin 50 = 17.6 units of it.
class CameraServiceTest : public CameraWorld {};

TEST_F(CameraServiceTest, ThePlacedCameraLooksAtItsTargetFromItsHeightWithNineCellsAcross) {
    // The rig keeps its height of 10 at both pitches, so looking at the same target needs a
    // different place: straight above it at 90 degrees, but 10 / tan 50 = 8.4 units back from it
    // at 50.
    for (const float pitch : {50.0f, 90.0f}) {
        rig->SetRotation(pitch);
        cameraService->SetTarget({4.5f, 12.0f});

        const auto centre = cameraService->ProjectScreenPointOnLevelPlane(kCentre);
        ASSERT_TRUE(centre.has_value()) << pitch;
        ExpectNear(*centre, {4.5f, 0.0f, 12.0f}, 1e-3f, "pitch " + std::to_string(pitch));
        EXPECT_FLOAT_EQ(rig->GetTransform().Position().y, kHeight);
        EXPECT_NEAR(cameraService->VisibleRect().width, 9.0f, 1e-3f);
        // An orthographic view shows as much of the level below its centre as above.
        EXPECT_NEAR(cameraService->VisibleRect().Center().y, 12.0f, 1e-3f);
    }
}

TEST_F(CameraServiceTest, TheBannerTakesItsHeightFromTheCamerasView) {
    // The size is half the view's height: half of 9 cells times 3000 / 2000 gives 6.75.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.0f * 0.5f * 1.5f);
    banner.BannerRect().SetValue({0.0f, 0.0f, 2000.0f, 200.0f});
    // A banner 200 pixels high leaves 2800 of the 3000, so the size drops to 4.5 * 1.4 = 6.3 while
    // the width stays at 9 cells.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.0f * 0.5f * (2800.0f / 2000.0f));
    // An empty rectangle stands for no banner and gives the full height back.
    banner.BannerRect().SetValue({});
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.0f * 0.5f * 1.5f);
}

TEST_F(CameraServiceTest, APointWhoseRayMissesTheLevelIsAMissNotAnError) {
    rig->SetRotation(-30.0f);  // looking up, away from the level
    EXPECT_FALSE(cameraService->ProjectScreenPointOnLevelPlane(kCentre).has_value());

    // A scroll drag through such points is dropped; the content stays.
    const auto before = scroll->ContentPosition();
    // The drag has to be refused at its start: with no level point under the finger there is
    // nothing to measure later moves from.
    scrollEvents.OnBeginDrag(Pointer(kCentre));
    scrollEvents.OnDrag(Pointer({1000.0f, 2500.0f}));
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(scroll->ContentPosition(), before);
}

// The adventure map is seen whole across the screen, from its left edge to its right one.
TEST_F(CameraServiceTest, TheAdventureFramingLooksStraightDownAtTheMapsWholeWidth) {
    // The size provider changes mode before the controller does, here and on the way back, so the
    // new framing is worked out from the new size. The rectangle's top becomes 30 + 2.6 = 32.6.
    worldSize.SetAdventureMode({5.0f, 30.0f});
    controller->SwitchToAdventureMode({5, 4});
    EXPECT_FLOAT_EQ(rig->GetTransform().localRotation.x, 90.0f);
    const auto& visible = cameraService->VisibleRect();
    EXPECT_NEAR(visible.XMin(), 0.0f, 1e-3f);
    EXPECT_NEAR(visible.XMax(), WorldSizeProvider::AdventureWidth, 1e-3f);
    EXPECT_FLOAT_EQ(cameraRect->CameraRect().YMax(), 30.0f + 2.6f);

    worldSize.SetMainMode();
    controller->SwitchToMainMode();
    EXPECT_FLOAT_EQ(rig->GetTransform().localRotation.x, 50.0f);
    EXPECT_NEAR(cameraService->VisibleRect().width, 9.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cameraRect->CameraRect().YMax(), field.WorldSize().y + 7.0f);
}

TEST_F(CameraServiceTest, TheBottomScreenInsetWidensTheCameraRectangleBelowTheLevel) {
    device.SetSafeArea(platform::device::ScreenRect{0.0f, 100.0f, 2000.0f, 2900.0f});
    cameraService->SetTarget({4.5f, 12.0f});
    // The strip of level hidden under the 100 unsafe pixels at the bottom. A pixel is 9 / 2000
    // units, so they are 0.45 units across the view and, at pitch 50, 0.45 / sin 50 = 0.59 units
    // along the level. Both rays must hit the level, as the results are dereferenced unchecked.
    const float inset = cameraService->ProjectScreenPointOnLevelPlane({0.0f, 100.0f})->z -
                        cameraService->ProjectScreenPointOnLevelPlane({0.0f, 0.0f})->z;
    EXPECT_GT(inset, 0.0f);
    EXPECT_NEAR(cameraRect->CameraRect().YMin(), -inset, 1e-4f);
}

TEST_F(CameraServiceTest, TheSmithyIsFramedThreeRowsAboveTheViewsLowerEdgeWithinTheCameraRectangle) {
    struct Case {
        int row;
        const char* where;
    };
    // Three rows below the smithy is the wanted lower edge; the first and last rows ask for a view
    // that sticks out of the camera rectangle and so show the clamping.
    for (const Case& c : {Case{6, "middle"}, Case{1, "bottom"}, Case{15, "top"}}) {
        auto smithy = SmithyAt({5, c.row});
        ASSERT_TRUE(field.AddToField(smithy));
        controller->OnLevelLoaded();
        const auto visible = cameraService->VisibleRect();
        const auto allowed = cameraRect->CameraRect();
        if (c.row == 6) {
            // Row 6 less 3 rows puts the edge at 3, and the whole view fits.
            EXPECT_NEAR(visible.YMin(), 3.0f, 1e-3f) << c.where;
        } else if (c.row == 1) {
            // Row 1 would put the edge at -2, below the rectangle, so the rectangle's own edge
            // wins.
            EXPECT_NEAR(visible.YMin(), allowed.YMin(), 1e-3f) << c.where;
        } else {
            // Row 15 would put the lower edge at 12 and the upper one beyond the rectangle, so
            // here the top decides.
            EXPECT_NEAR(visible.YMax(), allowed.YMax(), 1e-3f) << c.where;
        }
        EXPECT_NEAR(visible.Center().x, 5.5f, 1e-3f) << c.where;
        // Taken off before the next case, because a second smithy on the field is an error and
        // leaves the camera where it is.
        field.RemoveFromField(smithy, 0);
    }
}

TEST_F(CameraServiceTest, ALevelWithoutItsSmithyIsFramedOnceTheSmithyArrives) {
    // A target far from the smithy's framing, so that an unmoved camera can be told from a framed
    // one.
    cameraService->SetTarget({5.5f, 20.0f});
    controller->OnLevelLoaded();
    EXPECT_TRUE(controller->IsWaitingForSmithy());
    EXPECT_NEAR(cameraService->Target().y, 20.0f, 1e-4f);

    // Adding the smithy is enough: the waiting controller frames it within this call, without a
    // frame being stepped.
    ASSERT_TRUE(field.AddToField(SmithyAt({5, 6})));
    EXPECT_FALSE(controller->IsWaitingForSmithy());
    EXPECT_NEAR(cameraService->VisibleRect().YMin(), 3.0f, 1e-3f);
}

TEST_F(CameraServiceTest, TwoSmithiesAreAnErrorAndTheCameraStays) {
    ASSERT_TRUE(field.AddToField(SmithyAt({3, 10})));
    ASSERT_TRUE(field.AddToField(SmithyAt({6, 12})));
    // Set after both smithies are in, so whatever adding them did to the camera cannot affect the
    // check.
    cameraService->SetTarget({5.5f, 20.0f});
    platform::log::ScopedLogCapture log;
    controller->MoveCameraToSmithy();
    EXPECT_TRUE(log.Contains("More than one smithy found on field!", platform::log::LogLevel::Error));
    EXPECT_NEAR(cameraService->Target().y, 20.0f, 1e-4f);
}

TEST_F(CameraServiceTest, ABannerChangeReframesTheSmithyOnlyWhileTheFirstLoadSettles) {
    // Only the controller built below may react to the banner and the level. The fixture's
    // destructor disposes this one again, so a repeated Dispose has to be harmless.
    controller->Dispose();
    isFirstLoad.SetValue(true);
    view::CameraController firstLoad(field, *cameraService, *scroll, entityStateChanged, *cameraRect, banner,
                                     isFirstLoad.AsReadOnly(), scrollEvents);
    firstLoad.Initialize();
    ASSERT_TRUE(field.AddToField(SmithyAt({5, 6})));
    firstLoad.OnLevelLoaded();

    scroll->SetVerticalNormalizedOffset(0.7f);  // the player looks elsewhere
    banner.BannerRect().SetValue({0.0f, 0.0f, 2000.0f, 150.0f});
    EXPECT_NEAR(cameraService->VisibleRect().YMin(), 3.0f, 1e-3f) << "framed again, at the new size";

    isFirstLoad.SetValue(false);
    firstLoad.AfterFirstLoad();
    // Stops two frames short of the window after the load; the three frames run further down then
    // carry the count one past it.
    RunFrames(view::CameraController::kFirstLoadFrames - 2);
    scroll->SetVerticalNormalizedOffset(0.7f);
    banner.BannerRect().SetValue({});
    EXPECT_NEAR(cameraService->VisibleRect().YMin(), 3.0f, 1e-3f) << "still within the frames after the load";

    RunFrames(3);
    scroll->SetVerticalNormalizedOffset(0.7f);
    const auto target = cameraService->Target();
    banner.BannerRect().SetValue({0.0f, 0.0f, 2000.0f, 150.0f});
    // Compared exactly: the target must not be touched at all, not merely end up close.
    EXPECT_EQ(cameraService->Target(), target) << "later a banner only re-sizes the camera";
    firstLoad.Dispose();
}

TEST_F(CameraServiceTest, AnAnimatedMoveTakesItsDistanceTimesOnePointTwoSecondsAndATouchStopsIt) {
    controller->MoveCameraToGridPosition({5, 1});
    const float start = scroll->VerticalNormalizedOffset();
    const float target = controller->GetCameraOffsetForGridPosition({5, 12});
    // Offsets are normalized, so the duration grows with the share of the content crossed, not
    // with the rows. The assertion below keeps it above 12 frames, enough for the loops to stop
    // short of the end and half way.
    const double duration = std::abs(target - start) * view::CameraController::MoveSpeedMultiplier;
    ASSERT_GT(duration, 0.2);

    auto move = controller->MoveCameraToGridPositionAsync({5, 12});
    const int frames = static_cast<int>(duration / kFrame);
    for (int i = 0; i < frames - 2; ++i) {
        Frame();
    }
    // Two frames before the end the camera is nearer the target but not on it, which rules out
    // both a jump and a move that is too quick.
    EXPECT_LT(std::abs(scroll->VerticalNormalizedOffset() - target), std::abs(start - target));
    EXPECT_GT(std::abs(scroll->VerticalNormalizedOffset() - target), 1e-5f);
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_NEAR(scroll->VerticalNormalizedOffset(), target, 1e-4f);

    // Back down; a touch half way leaves the camera where the move stood.
    auto back = controller->MoveCameraToGridPositionAsync({5, 1});
    for (int i = 0; i < frames / 2; ++i) {
        Frame();
    }
    // The press alone stops the move; no drag has begun. The frames after it would be enough to
    // finish the move if it were still running.
    scrollEvents.OnInitializePotentialDrag(Pointer(kCentre));
    const float stopped = scroll->VerticalNormalizedOffset();
    for (int i = 0; i < frames; ++i) {
        Frame();
    }
    EXPECT_NEAR(scroll->VerticalNormalizedOffset(), stopped, 1e-5f);
    // Shows that the touch came in mid-move, not after the camera had already arrived.
    EXPECT_GT(std::abs(stopped - start), 1e-3f);
}

TEST_F(CameraServiceTest, AShakeEndsWhereThePlayerScrolledMeanwhile) {
    controller->MoveCameraToGridPosition({5, 4});
    int steps = 0;
    const auto token = cameraService->CameraPositionUpdated().Add([&steps] { ++steps; });
    cameraService->Shake();
    Frame();
    Frame();
    EXPECT_GE(steps, 2) << "every step of the shake is announced";
    EXPECT_TRUE(shake->IsShaking());

    // Moves the rig while its camera child is still being shaken; the shake must not put back the
    // target it started with.
    controller->MoveCameraToGridPosition({5, 12});
    const auto scrolledTo = cameraService->Target();
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_FALSE(shake->IsShaking());
    // The scroll re-derives the target from the visible rectangle, which the shaken camera moves by
    // rounding noise: where the player scrolled, give or take the last places of a float.
    EXPECT_NEAR(cameraService->Target().x, scrolledTo.x, 1e-4f);
    EXPECT_NEAR(cameraService->Target().y, scrolledTo.y, 1e-4f);
    const auto centre = cameraService->ProjectScreenPointOnLevelPlane(kCentre);
    ExpectNear(*centre, {scrolledTo.x, 0.0f, scrolledTo.y}, 1e-3f);
    // The camera child is back at the rig's origin, so no leftover displacement adds up over
    // several shakes.
    ExpectNear(camera->GetTransform().localPosition, Vector3::Zero(), 1e-6f);
    // The handler refers to a local counter, and the service outlives this test body.
    cameraService->CameraPositionUpdated().Remove(token);
}

TEST_F(CameraServiceTest, ASecondFillEndsTheRunningShakeAtOnceAndShakesInFull) {
    controller->MoveCameraToGridPosition({5, 4});
    auto gate = std::make_shared<Gate>();
    gate->SetFillRatio(1.0f);
    // A gate filled to 1 sets off the shake through the entity event; it need not be on the field.
    entityStateChanged.Dispatch(gate);
    Frame();
    ASSERT_TRUE(shake->IsShaking());
    Frame();
    entityStateChanged.Dispatch(gate);
    Frame();
    // The first ended at once; the second runs its whole length from here.
    for (int i = 0; i < static_cast<int>(shake->Duration() / kFrame) - 3; ++i) {
        Frame();
        ASSERT_TRUE(shake->IsShaking()) << i;
    }
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_FALSE(shake->IsShaking());

    // An activated shaft that is full marks nothing.
    auto shaft = std::make_shared<Shaft>();
    shaft->SetFillRatio(1.0f);
    shaft->SetIsActivated(true);
    entityStateChanged.Dispatch(shaft);
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(CameraServiceTest, TheRayFindsCollidersNearestFirstWithinItsReach) {
    cameraService->SetTarget({4.5f, 12.0f});
    const auto screen = ScreenOf(4.5f, 12.0f);
    // Along the view: the front box higher up, nearer the camera.
    const auto axis = camera->Forward();
    const Vector3 ground{4.5f, 0.0f, 12.0f};
    auto& back = CreateAt("Back", ground)
                     .AddComponent<platform::world::BoxCollider>(Vector3::Zero(), Vector3{1, 1, 1});
    std::vector<platform::world::Collider*> hits;
    ASSERT_TRUE(cameraService->TryGetMultipleColliders(screen, hits, 2));
    EXPECT_EQ(hits, std::vector<platform::world::Collider*>{&back}) << "two asked, one there";

    // Three units back towards the camera on the same ray, so both boxes are hit. It was created
    // second yet is listed first: distance decides, not creation order.
    auto& front = CreateAt("Front", ground - axis * 3.0f)
                      .AddComponent<platform::world::BoxCollider>(Vector3::Zero(), Vector3{1, 1, 1});
    ASSERT_TRUE(cameraService->TryGetMultipleColliders(screen, hits, 2));
    EXPECT_EQ(hits, (std::vector<platform::world::Collider*>{&front, &back}));
    platform::world::Collider* nearest = nullptr;
    ASSERT_TRUE(cameraService->TryGetCollider(screen, nearest));
    EXPECT_EQ(nearest, &front);

    // Beyond 100 units along the ray nothing counts.
    front.Owner().GetTransform().localPosition = ground + axis * 200.0f;
    // Both boxes stay on the ray, so their distance alone rules them out.
    back.Owner().GetTransform().localPosition = ground + axis * 200.0f;
    EXPECT_FALSE(cameraService->TryGetMultipleColliders(screen, hits, 2));
    // The list still held two colliders from the earlier call; a miss has to empty it.
    EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace tobrins::field::testing
