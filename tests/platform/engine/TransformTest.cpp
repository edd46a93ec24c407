/*
 * Checks how local position, rotation and scale combine into world values and how world values are
 * turned back into local ones. Each test builds objects in the persistent scene, which needs no
 * scene load or frame, sets the local fields through Place or directly, and reads the world side
 * from the transform. Rotations are mostly compared as matrices, because different angles can
 * describe the same turn; plain comparison is used where the reported angles themselves matter.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTestSupport.h"

namespace tobrins::platform::engine {
namespace {

using testing::EngineTest;
using testing::Near;
using testing::SameRotation;

// Scale defaults to one so that a table row can leave it out: a row with only {10, 0, 0} is a pure
// translation.
struct Placement {
    Vector3 position = Vector3::Zero();
    Vector3 rotation = Vector3::Zero();
    Vector3 scale = Vector3::One();
};

// Writes the local fields only, so the world result depends on the parent the object has when it
// is read.
void Place(GameObject& object, const Placement& placement) {
    Transform& transform = object.GetTransform();
    transform.localPosition = placement.position;
    transform.localRotation = placement.rotation;
    transform.localScale = placement.scale;
}

class TransformTest : public EngineTest {
protected:
    GameObject& Create(const std::string& name) { return scenes->PersistentScene().CreateGameObject(name); }
};

struct WorldCase {
    std::string name;
    std::vector<Placement> chain;  // root first; the last one is checked
    Vector3 position;
    Vector3 eulerAngles;
    Vector3 lossyScale;
};

// A child's offset is scaled by the parent, then turned, then moved. For the turned and scaled
// parent, (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0) after 90 degrees about Z, and (5, 7, 0)
// after adding (5, 5, 0).
TEST_F(TransformTest, WorldValuesComposeThroughEveryParent) {
    // In the three-level row the offset (1, 1, 0) is scaled to (1, 2, 0) and moved to (3, 2, 0) by
    // the middle object, then turned to (-2, 3, 0) and moved to (-1, 3, 0) by the root.
    const std::vector<WorldCase> cases = {
        {"root alone", {{{1, 2, 3}, {0, 0, 30}, {2, 2, 2}}}, {1, 2, 3}, {0, 0, 30}, {2, 2, 2}},
        {"translated parent", {{{10, 0, 0}}, {{1, 2, 0}}}, {11, 2, 0}, {0, 0, 0}, {1, 1, 1}},
        {"scaled parent scales the offset",
         {{{1, 1, 0}, {}, {2, 3, 1}}, {{1, 1, 0}, {}, {0.5f, 1, 1}}},
         {3, 4, 0},
         {0, 0, 0},
         {1, 3, 1}},
        {"parent turned about Z",
         {{{}, {0, 0, 90}}, {{1, 0, 0}, {0, 0, 30}}},
         {0, 1, 0},
         {0, 0, 120},
         {1, 1, 1}},
        {"turned and scaled parent",
         {{{5, 5, 0}, {0, 0, 90}, {2, 2, 2}}, {{1, 0, 0}}},
         {5, 7, 0},
         {0, 0, 90},
         {2, 2, 2}},
        {"parent turned about Y sends +X to -Z",
         {{{}, {0, 90, 0}}, {{1, 0, 0}}},
         {0, 0, -1},
         {0, 90, 0},
         {1, 1, 1}},
        {"X of the parent then Z of the child",
         {{{}, {30, 0, 0}}, {{}, {0, 0, 45}}},
         {0, 0, 0},
         {30, 0, 45},
         {1, 1, 1}},
        {"angles past a full turn", {{{}, {0, 0, 270}}, {{}, {0, 0, 180}}}, {0, 0, 0}, {0, 0, 90}, {1, 1, 1}},
        {"three levels",
         {{{1, 0, 0}, {0, 0, 90}}, {{2, 0, 0}, {}, {1, 2, 1}}, {{1, 1, 0}}},
         {-1, 3, 0},
         {0, 0, 90},
         {1, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = nullptr;
        GameObject* last = nullptr;
        // Each pass hangs a new object below the previous one, so last ends as the deepest.
        // Objects of earlier cases stay in the scene but have no influence, as they share no
        // parent.
        for (std::size_t i = 0; i < c.chain.size(); ++i) {
            GameObject& object = parent == nullptr ? Create(c.name) : parent->CreateChild(c.name);
            Place(object, c.chain[i]);
            parent = last = &object;
        }
        const Transform& transform = last->GetTransform();
        EXPECT_TRUE(Near(transform.Position(), c.position));
        EXPECT_TRUE(SameRotation(transform.EulerAngles(), c.eulerAngles));
        EXPECT_TRUE(Near(transform.LossyScale(), c.lossyScale));
        // The matrix and Position must agree on where the object is.
        EXPECT_TRUE(Near(transform.LocalToWorldMatrix().GetTranslation(), c.position));
    }
}

// The sum is -90 - 45 = -135, reported as 225. Near is needed here, because SameRotation would
// accept -135 as well.
TEST_F(TransformTest, WorldEulerAnglesAreReportedWithinOneTurn) {
    GameObject& parent = Create("parent");
    parent.GetTransform().localRotation = {0, 0, -90};
    GameObject& child = parent.CreateChild("child");
    child.GetTransform().localRotation = {0, 0, -45};
    EXPECT_TRUE(Near(child.GetTransform().EulerAngles(), {0, 0, 225}));
}

TEST_F(TransformTest, EulerAnglesSurviveTheRoundTripThroughAMatrix) {
    // The rows with X at 90 or -90 are the hard ones: Y and Z then turn about the same axis, so
    // the matrix cannot tell them apart and the angles may come back different while the rotation
    // stays the same.
    const std::vector<Vector3> angles = {
        {0, 0, 0},   {10, 20, 30}, {-30, 200, 75}, {89, 10, 10},
        {90, 40, 0}, {90, 40, 25}, {-90, 0, 60},   {0, -180, 180},
    };
    for (const auto& euler : angles) {
        SCOPED_TRACE(::testing::Message() << euler.x << ", " << euler.y << ", " << euler.z);
        const Vector3 back = Matrix4x4::Rotation(euler).ToEulerAngles();
        EXPECT_TRUE(SameRotation(back, euler));
        for (float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f);
            // The upper limit is exclusive. A tiny negative angle plus 360 can round to exactly
            // 360 in a float, and this check would catch it.
            EXPECT_LT(angle, 360.0f);
        }
    }
}

TEST_F(TransformTest, SettingWorldValuesConvertsToLocalOnes) {
    GameObject& parent = Create("parent");
    Place(parent, {{5, 5, 0}, {0, 0, 90}, {2, 2, 2}});
    GameObject& child = parent.CreateChild("child");
    Transform& transform = child.GetTransform();

    // Undoing the parent step by step: (5, 7, 0) less (5, 5, 0) is (0, 2, 0), turned back by 90
    // degrees (2, 0, 0), divided by the scale of 2 (1, 0, 0).
    transform.SetPosition({5, 7, 0});
    EXPECT_TRUE(Near(transform.localPosition, {1, 0, 0}));
    EXPECT_TRUE(Near(transform.Position(), {5, 7, 0}));

    transform.SetEulerAngles({0, 0, 30});
    // The local angle is 30 - 90 = -60, stored as 300.
    EXPECT_TRUE(Near(transform.localRotation, {0, 0, 300}));
    EXPECT_TRUE(SameRotation(transform.EulerAngles(), {0, 0, 30}));

    const Vector3 point{3, -4, 2};
    EXPECT_TRUE(Near(transform.InverseTransformPoint(transform.TransformPoint(point)), point));
    // A direction is turned but not scaled or moved: the result is the cosine and sine of 30
    // degrees, although the world scale is 2.
    EXPECT_TRUE(Near(transform.TransformDirection({1, 0, 0}), {0.8660254f, 0.5f, 0}));
    EXPECT_TRUE(Near(transform.InverseTransformDirection(transform.TransformDirection(point)), point));
}

struct ReparentCase {
    std::string name;
    Placement oldParent;
    Placement newParent;
    Placement child;
};

// Two children with equal local values part ways here. By default SetParent keeps the world
// placement: in the first row kept stays at (2, 3, 0), so its local position becomes (5, 3, 0).
// With false the local values stay, and moved lands at (-2, 1, 0).
TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalValuesAsAsked) {
    const std::vector<ReparentCase> cases = {
        {"plain offsets", {{1, 2, 0}}, {{-3, 0, 0}}, {{1, 1, 0}}},
        {"turned new parent", {}, {{2, 0, 0}, {0, 0, 90}}, {{1, 0, 0}, {0, 0, 10}}},
        {"scaled and turned both",
         {{0, 1, 0}, {0, 0, 45}, {2, 2, 2}},
         {{4, 4, 0}, {0, 0, -30}, {0.5f, 0.5f, 1}},
         {{1, 2, 0}, {0, 0, 15}, {1, 3, 1}}},
        {"3D turns", {{}, {30, 0, 0}}, {{0, 0, 1}, {0, 90, 0}}, {{1, 2, 3}, {10, 20, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& oldParent = Create("old");
        GameObject& newParent = Create("new");
        Place(oldParent, c.oldParent);
        Place(newParent, c.newParent);
        GameObject& kept = oldParent.CreateChild("kept");
        GameObject& moved = oldParent.CreateChild("moved");
        Place(kept, c.child);
        Place(moved, c.child);
        // The world values must be read before the move, as they are what the move has to
        // preserve.
        const Vector3 position = kept.GetTransform().Position();
        const Vector3 euler = kept.GetTransform().EulerAngles();
        const Vector3 scale = kept.GetTransform().LossyScale();

        kept.SetParent(&newParent);
        EXPECT_TRUE(Near(kept.GetTransform().Position(), position));
        EXPECT_TRUE(SameRotation(kept.GetTransform().EulerAngles(), euler));
        EXPECT_TRUE(Near(kept.GetTransform().LossyScale(), scale));

        moved.SetParent(&newParent, false);
        // Exact equality is intended: with false the local values are left alone, so no rounding
        // may appear.
        EXPECT_EQ(moved.GetTransform().localPosition, c.child.position);
        EXPECT_EQ(moved.GetTransform().localRotation, c.child.rotation);
        EXPECT_TRUE(
            Near(moved.GetTransform().Position(), newParent.GetTransform().TransformPoint(c.child.position)));

        // Without a parent, local and world values are the same, so the local fields must now hold
        // the old world placement.
        kept.SetParent(nullptr);
        EXPECT_TRUE(Near(kept.GetTransform().localPosition, position));
        EXPECT_TRUE(Near(kept.GetTransform().localScale, scale));
    }
}

// A parent scale of zero cannot be divided out. The child keeps its own scale of 2, its position
// stays finite, and the inverse of a point comes out as zero instead of infinity or NaN.
TEST_F(TransformTest, ACollapsedParentGivesFiniteValues) {
    GameObject& parent = Create("parent");
    Place(parent, {{1, 1, 0}, {}, {0, 0, 0}});
    GameObject& child = Create("child");
    Place(child, {{3, 4, 0}, {}, {2, 2, 2}});

    child.SetParent(&parent);
    const Transform& transform = child.GetTransform();
    EXPECT_TRUE(Near(transform.localScale, {2, 2, 2}));
    for (float value : {transform.localPosition.x, transform.localPosition.y, transform.Position().x}) {
        EXPECT_TRUE(std::isfinite(value));
    }
    EXPECT_TRUE(Near(parent.GetTransform().InverseTransformPoint({5, 5, 5}), {0, 0, 0}));
}

// Owner and parent belong to the object, not to the values. The loose copy therefore reports (1,
// 0, 0) as its world position, where the child itself is at (11, 0, 0).
TEST_F(TransformTest, ACopyCarriesOnlyTheLocalValues) {
    GameObject& parent = Create("parent");
    parent.GetTransform().localPosition = {10, 0, 0};
    GameObject& child = parent.CreateChild("child");
    child.GetTransform().localPosition = {1, 0, 0};

    const Transform copy = child.GetTransform();
    EXPECT_EQ(copy.Owner(), nullptr);
    EXPECT_TRUE(Near(copy.Position(), {1, 0, 0}));

    GameObject& other = Create("other");
    // Assignment must not rebind the target: other keeps its own owner and stays without a parent.
    other.GetTransform() = child.GetTransform();
    EXPECT_EQ(other.GetTransform().Owner(), &other);
    EXPECT_EQ(other.Parent(), nullptr);
    EXPECT_EQ(other.GetTransform().localPosition, (Vector3{1, 0, 0}));
    EXPECT_EQ(child.GetTransform().Parent(), &parent.GetTransform());
}

}  // namespace
}  // namespace tobrins::platform::engine
