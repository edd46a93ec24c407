#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/world/DollyTrack.h"
#include "platform/world/TrackedDolly.h"
#include "platform/world/WorldTestSupport.h"

namespace tobrins::platform::world {
namespace {

using engine::Vector3;
using testing::ExpectNear;

class DollyTrackTest : public testing::WorldTest {};

TEST_F(DollyTrackTest, APathPositionWalksTheWaypointsInTheTracksSpaceAndHoldsAtTheEnds) {
    // The track stands 5 up and is turned a quarter about y: its local +x is the world's -z.
    auto& track = CreateAt("Track", {0.0f, 5.0f, 0.0f}, {0.0f, 90.0f, 0.0f})
                      .AddComponent<DollyTrack>(std::vector<Vector3>{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}});
    struct Case {
        float pathPosition;
        Vector3 local;
    };
    const std::vector<Case> cases = {
        {0.0f, {0, 0, 0}}, {0.5f, {2, 0, 0}},
        {1.0f, {4, 0, 0}}, {1.25f, {4, 0.5f, 0}},
        {2.0f, {4, 2, 0}}, {-3.0f, {0, 0, 0}},
        {7.0f, {4, 2, 0}}, {std::numeric_limits<float>::quiet_NaN(), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ExpectNear(track.EvaluatePosition(c.pathPosition), track.GetTransform().TransformPoint(c.local),
                   1e-4f);
    }
    ExpectNear(track.EvaluatePosition(1.0f), {0.0f, 5.0f, -4.0f}, 1e-4f);

    auto& body = CreateAt("Body", {}).AddComponent<TrackedDolly>(&track);
    body.SetPathPosition(1.5f);
    ExpectNear(body.GetTransform().Position(), track.EvaluatePosition(1.5f), 1e-5f);
    EXPECT_FLOAT_EQ(body.PathPosition(), 1.5f);

    // Without waypoints the track is its own position; without a track the body stays.
    track.SetWaypoints({});
    ExpectNear(track.EvaluatePosition(3.0f), {0.0f, 5.0f, 0.0f}, 1e-5f);
    body.SetTrack(nullptr);
    const Vector3 before = body.GetTransform().Position();
    body.SetPathPosition(0.0f);
    ExpectNear(body.GetTransform().Position(), before, 1e-6f);
}

}  // namespace
}  // namespace tobrins::platform::world
