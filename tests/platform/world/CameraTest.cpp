/*
 * Checks the mapping between screen pixels and world points of an orthographic camera: on known
 * numbers, as a round trip under many placements, and as a ray cast onto a plane. Screen points
 * carry their depth along the view axis in z, and the origin is the lower-left corner. The tests
 * add cameras through AddCamera, all of them reading the screen size from the fixture's device.
 * Later tests cover projections that have no answer, viewports that fill part of the screen, and
 * settings the camera must refuse.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "platform/world/Camera.h"
#include "platform/world/Plane.h"
#include "platform/world/WorldTestSupport.h"

namespace tobrins::platform::world {
namespace {

using engine::Vector3;
using testing::ExpectNear;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Worked out in double and narrowed once at the end, to keep the rounding error of the expected
// position small.
float TanDegrees(float degrees) {
    return static_cast<float>(std::tan(degrees * std::numbers::pi / 180.0));
}

class CameraTest : public testing::WorldTest {
protected:
    // The size is half the height of the view, so the default of 5 shows 10 world units from
    // bottom to top.
    Camera& AddCamera(const Vector3& position, const Vector3& rotation = Vector3::Zero(), float size = 5.0f) {
        Camera& camera = CreateAt("Camera", position, rotation).AddComponent<Camera>(&device);
        camera.SetOrthographicSize(size);
        return camera;
    }

    // The ground at y = 0, facing up.
    const Plane levelPlane{{0.0f, 1.0f, 0.0f}, 0.0f};
};

TEST_F(CameraTest, StraightCameraMapsTheScreenOntoItsViewBox) {
    Camera& camera = AddCamera({1.0f, 2.0f, -10.0f});

    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    // Size 5 over 2000 pixels: 0.005 world units per pixel, the box 5 wide and 10 high.
    ExpectNear(camera.ScreenToWorldPoint({500.0f, 1000.0f, 10.0f}), {1.0f, 2.0f, 0.0f}, 1e-5f);
    // The corner is half the view box from the centre: 1 - 2.5 = -1.5 and 2 - 5 = -3. Depth 10
    // from z = -10 gives z = 0.
    ExpectNear(camera.ScreenToWorldPoint({0.0f, 0.0f, 10.0f}), {-1.5f, -3.0f, 0.0f}, 1e-5f);
    ExpectNear(camera.ScreenToWorldPoint({1000.0f, 2000.0f, 3.0f}), {3.5f, 7.0f, -7.0f}, 1e-5f);
    // Half a unit to the right of the axis is 0.5 / 0.005 = 100 pixels from the centre at 500, and
    // the depth is 4 - (-10) = 14.
    ExpectNear(camera.WorldToScreenPoint({1.5f, 2.0f, 4.0f}), {600.0f, 1000.0f, 14.0f}, 1e-3f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripForAnyPlacement) {
    struct Placement {
        std::string name;
        Vector3 position;
        Vector3 rotation;
        float size;
        ui::Rect viewport;
        Plane plane;
    };
    const Plane flatScene = Plane::FromNormalAndPoint({0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 4.0f});
    const std::vector<Placement> placements = {
        {"straight", {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, 5.0f, {0.0f, 0.0f, 1.0f, 1.0f}, flatScene},
        {"pitched field camera",
         {4.5f, 12.0f, -3.0f},
         {50.0f, 0.0f, 0.0f},
         8.0f,
         {0.0f, 0.0f, 1.0f, 1.0f},
         levelPlane},
        {"straight down above a banner",
         {2.0f, 20.0f, 6.0f},
         {90.0f, 0.0f, 0.0f},
         4.9f,
         {0.0f, 0.1f, 1.0f, 0.9f},
         levelPlane},
        {"turned every way",
         {-3.0f, 7.0f, 1.0f},
         {20.0f, 35.0f, 15.0f},
         2.5f,
         {0.2f, 0.0f, 0.6f, 1.0f},
         levelPlane},
    };
    // With the viewport that spans 0.2 to 0.8 of the width, x = 0 and x = 1000 lie outside the
    // drawn area. The mapping has to hold there as well.
    const std::vector<Vector3> screenPoints = {
        {0.0f, 0.0f, 0.0f}, {1000.0f, 2000.0f, 5.0f}, {250.0f, 1500.0f, 30.0f}, {733.0f, 91.0f, 0.3f}};

    for (const Placement& placement : placements) {
        Camera& camera = AddCamera(placement.position, placement.rotation, placement.size);
        camera.SetViewportRect(placement.viewport);
        for (const Vector3& screen : screenPoints) {
            const std::string what =
                placement.name + " at (" + std::to_string(screen.x) + ", " + std::to_string(screen.y) + ")";
            // The depth has to survive the round trip too, not just the pixel.
            ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen, 0.02f, what);
            const std::optional<Vector3> onPlane = camera.ProjectScreenPointOnPlane(screen, placement.plane);
            ASSERT_TRUE(onPlane.has_value()) << what;
            EXPECT_NEAR(placement.plane.SignedDistance(*onPlane), 0.0f, 1e-4f) << what;
            // Only x and y can be compared with the input here, because the plane and not the
            // given z decides the depth of the hit.
            const Vector3 back = camera.WorldToScreenPoint(*onPlane);
            EXPECT_NEAR(back.x, screen.x, 0.02f) << what;
            EXPECT_NEAR(back.y, screen.y, 0.02f) << what;
            // A hit has to lie in front of the near clip plane; one behind the camera could map
            // back to the same pixel and pass the two checks above.
            EXPECT_GT(back.z, camera.NearClipPlane()) << what;
        }
    }
}

TEST_F(CameraTest, PitchedCameraPulledBackAlongZLooksAtItsTarget) {
    // The field camera stands at height h and is pulled back by h * tan(90 - pitch) so that its
    // view axis meets the level at the target.
    const float height = 10.0f;
    const float pitch = 50.0f;
    // With these numbers the pull back is 10 * tan(40), about 8.39, so the camera stands at z =
    // -3.39 and its axis comes down to the level at z = 5.
    Camera& camera =
        AddCamera({3.0f, height, 5.0f - height * TanDegrees(90.0f - pitch)}, {pitch, 0.0f, 0.0f});

    // The middle of the screen lies on the view axis, so this is the point the camera looks at.
    const std::optional<Vector3> center =
        camera.ProjectScreenPointOnPlane({500.0f, 1000.0f, 0.0f}, levelPlane);

    ASSERT_TRUE(center.has_value());
    ExpectNear(*center, {3.0f, 0.0f, 5.0f}, 1e-4f);
    // Higher on the screen is farther up the level.
    const std::optional<Vector3> top = camera.ProjectScreenPointOnPlane({500.0f, 2000.0f, 0.0f}, levelPlane);
    ASSERT_TRUE(top.has_value());
    EXPECT_GT(top->z, center->z);
}

TEST_F(CameraTest, ProjectionReportsAMissInsteadOfAPoint) {
    struct Case {
        std::string name;
        Vector3 position;
        Vector3 rotation;
        Plane plane;
        std::optional<Vector3> expected;
    };
    // Each miss has its own cause: a ray that never meets the plane, a meeting point behind the
    // camera, a position that is not finite, a plane with no direction. In the near clip row the
    // camera is 0.1 above the level looking straight down; the ray does meet it, but too close to
    // count. The last row is a real hit at depth 12, so a projection that always reported a miss
    // would fail.
    const std::vector<Case> cases = {
        {"view parallel to the level", {0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, levelPlane, std::nullopt},
        {"looking up, away from the level",
         {0.0f, 5.0f, 0.0f},
         {-50.0f, 0.0f, 0.0f},
         levelPlane,
         std::nullopt},
        {"below the level looking down", {0.0f, -5.0f, 0.0f}, {50.0f, 0.0f, 0.0f}, levelPlane, std::nullopt},
        {"placed at NaN", {kNaN, 5.0f, 0.0f}, {50.0f, 0.0f, 0.0f}, levelPlane, std::nullopt},
        {"placed at infinity", {0.0f, kInfinity, 0.0f}, {50.0f, 0.0f, 0.0f}, levelPlane, std::nullopt},
        {"plane without a normal",
         {0.0f, 5.0f, 0.0f},
         {90.0f, 0.0f, 0.0f},
         Plane({0.0f, 0.0f, 0.0f}, 0.0f),
         std::nullopt},
        {"plane between the camera and its near clip",
         {0.0f, 0.1f, 0.0f},
         {90.0f, 0.0f, 0.0f},
         levelPlane,
         std::nullopt},
        {"a flat scene at z = 2 seen straight on",
         {1.0f, 1.0f, -10.0f},
         {0.0f, 0.0f, 0.0f},
         Plane::FromNormalAndPoint({0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 2.0f}),
         Vector3{1.0f, 1.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        Camera& camera = AddCamera(c.position, c.rotation);
        const std::optional<Vector3> point =
            camera.ProjectScreenPointOnPlane({500.0f, 1000.0f, 0.0f}, c.plane);
        // This has to stop the test on a mismatch, because the point is dereferenced below
        // whenever one is expected.
        ASSERT_EQ(point.has_value(), c.expected.has_value()) << c.name;
        if (c.expected) {
            ExpectNear(*point, *c.expected, 1e-4f, c.name);
        }
    }
}

TEST_F(CameraTest, ViewportFollowsTheScreenAndShiftsTheViewAxis) {
    Camera& camera = AddCamera({0.0f, 0.0f, -10.0f});
    // A banner covers the lowest tenth of the screen: the camera draws above it.
    camera.SetViewportRect({0.0f, 0.1f, 1.0f, 0.9f});

    // 0.1 and 0.9 of 2000 pixels are 200 and 1800. The view axis therefore meets the screen at 200
    // + 900 = 1100, not at its middle.
    EXPECT_EQ(camera.PixelRect(), (ui::Rect{0.0f, 200.0f, 1000.0f, 1800.0f}));
    ExpectNear(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}), {500.0f, 1100.0f, 10.0f}, 1e-3f);
    // The top edge is 900 pixels above the axis, at 10 / 1800 units per pixel: 5 units, the full
    // orthographic size.
    ExpectNear(camera.ScreenToWorldPoint({500.0f, 2000.0f, 10.0f}), {0.0f, 5.0f, 0.0f}, 1e-4f);

    // The camera is not told of the new size, so the pixel rect must be worked out from the
    // device's current screen: 100 and 900 of 1000 pixels.
    device.SetScreenSize({2000, 1000});
    EXPECT_EQ(camera.PixelRect(), (ui::Rect{0.0f, 100.0f, 2000.0f, 900.0f}));
    EXPECT_NEAR(camera.Aspect(), 2000.0f / 900.0f, 1e-5f);
}

TEST_F(CameraTest, MeaninglessSettingsAreRefusedAndTheOldOnesStay) {
    Camera& camera = AddCamera({0.0f, 0.0f, -10.0f}, Vector3::Zero(), 3.0f);
    // Opened after the camera is set up, so that the count below covers just the refused calls.
    log::ScopedLogCapture capture;

    for (const float size : {0.0f, -1.0f, kNaN, kInfinity}) {
        camera.SetOrthographicSize(size);
    }
    // Refused in turn for having no width, for lying wholly off the screen and for holding a NaN.
    camera.SetViewportRect({0.0f, 0.0f, 0.0f, 1.0f});
    camera.SetViewportRect({2.0f, 0.0f, 1.0f, 1.0f});
    camera.SetViewportRect({kNaN, 0.0f, 1.0f, 1.0f});
    // A far plane nearer than the near one, then an infinite one. The near value of the second
    // call is usable alone, but the pair is refused as a whole.
    camera.SetClipPlanes(5.0f, 1.0f);
    camera.SetClipPlanes(0.1f, kInfinity);

    EXPECT_EQ(camera.OrthographicSize(), 3.0f);
    EXPECT_EQ(camera.ViewportRect(), (ui::Rect{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(camera.NearClipPlane(), Camera::kDefaultNearClipPlane);
    EXPECT_EQ(camera.FarClipPlane(), Camera::kDefaultFarClipPlane);
    // One warning for each refused call: four sizes, three viewports and two pairs of clip planes.
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 9u);

    // Part of a viewport off the screen is cut off, not refused.
    camera.SetViewportRect({-0.5f, 0.0f, 1.0f, 1.0f});
    // The viewport ran from -0.5 to 0.5, so the half left of the screen is dropped and a width of
    // 0.5 remains.
    EXPECT_EQ(camera.ViewportRect(), (ui::Rect{0.0f, 0.0f, 0.5f, 1.0f}));
}

}  // namespace
}  // namespace tobrins::platform::world
