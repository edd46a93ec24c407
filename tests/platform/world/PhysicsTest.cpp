/*
 * Casts rays at box and sphere colliders placed in the fixture's scene and compares which ones are
 * hit, in what order and at what distance. Most expected distances are worked out by hand from a
 * ray that starts ten units before the origin and runs along z, so a surface at z lies z + 10
 * away. Two tests are tables whose cases prepare or build a collider through a function and then
 * cast one ray at it. The last test takes its ray from a tilted camera instead, going from a world
 * point to the screen and back.
 */
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"
#include "platform/world/SphereCollider.h"
#include "platform/world/WorldTestSupport.h"

namespace tobrins::platform::world {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing::ExpectNear;

class PhysicsTest : public testing::WorldTest {
protected:
    // With the default unit size, a box centred at z has its near face at z - 0.5.
    BoxCollider& AddBox(const std::string& name, const Vector3& position,
                        const Vector3& size = Vector3::One()) {
        return CreateAt(name, position).AddComponent<BoxCollider>(Vector3::Zero(), size);
    }

    // Keeps the order of the hits, so one comparison checks both which colliders were found and
    // how they were sorted. It reads through the collider pointers, so the hit objects must still
    // exist.
    std::vector<std::string> NamesOf(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) {
            names.push_back(hit.collider->Owner().Name());
        }
        return names;
    }

    Physics physics{*scenes};
    const Ray alongZ{{0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}};
};

TEST_F(PhysicsTest, HitsComeNearestFirstAcrossScenesAndStopAtTheLimit) {
    // Added farthest first, so creation order cannot pass for sorting by distance.
    AddBox("far", {0.0f, 0.0f, 5.0f});
    // Under a parent, to be found below the roots.
    CreateAt("parent", {0.0f, 0.0f, 1.0f}).CreateChild("near").AddComponent<BoxCollider>();
    // Kept across loads, so it lives in the persistent scene.
    GameObject& kept = CreateAt("middle", {0.0f, 0.0f, 3.0f});
    // The sphere's near side is at 3 - 0.5 = 2.5, which is 12.5 from the start of the ray.
    kept.AddComponent<SphereCollider>(Vector3::Zero(), 0.5f);
    engine::DontDestroyOnLoad(kept);
    // Covers x from 1.5 to 2.5, so the ray at x = 0 passes it by.
    AddBox("beside the ray", {2.0f, 0.0f, 0.0f});

    const std::vector<RaycastHit> all = physics.Raycast(alongZ, {.maxHits = 10});
    ASSERT_EQ(NamesOf(all), (std::vector<std::string>{"near", "middle", "far"}));
    // The child sits at its parent's place, z = 1, and is entered at 0.5: 10.5 from z = -10. The
    // box at 5 is entered at 4.5, hence 14.5.
    EXPECT_FLOAT_EQ(all[0].distance, 10.5f);
    EXPECT_FLOAT_EQ(all[1].distance, 12.5f);
    EXPECT_FLOAT_EQ(all[2].distance, 14.5f);
    ExpectNear(all[1].point, {0.0f, 0.0f, 2.5f}, 1e-5f);

    EXPECT_EQ(NamesOf(physics.Raycast(alongZ, {.maxHits = 2})), (std::vector<std::string>{"near", "middle"}));
    // A query without options returns the nearest hit alone.
    EXPECT_EQ(NamesOf(physics.Raycast(alongZ)), (std::vector<std::string>{"near"}));
    EXPECT_TRUE(physics.Raycast(alongZ, {.maxHits = 0}).empty());
    // The limit of the distance takes a collider entered exactly at it.
    EXPECT_EQ(NamesOf(physics.Raycast(alongZ, {.maxDistance = 12.5f, .maxHits = 10})),
              (std::vector<std::string>{"near", "middle"}));
    // A reach of 10.0 ends before the first surface at 10.5.
    EXPECT_TRUE(physics.Raycast(alongZ, {.maxDistance = 10.0f, .maxHits = 10}).empty());
}

TEST_F(PhysicsTest, OnlyLiveCollidersOfTheQueriedLayersAreHit) {
    // A box that the ray would hit is changed by prepare and then searched for with query; hit
    // tells whether it may still be found.
    struct Case {
        std::string name;
        std::function<void(BoxCollider&)> prepare;
        RaycastQuery query;
        bool hit;
    };
    const RaycastQuery one{.maxHits = 1};
    // A layer mask has one bit per layer: ~(1u << 5) admits the layers other than 5, 1u << 5
    // admits 5 alone. The same box on layer 5 is therefore missed with the first and found with
    // the second.
    const std::vector<Case> cases = {
        {"plain", [](BoxCollider&) {}, one, true},
        {"disabled", [](BoxCollider& c) { c.SetEnabled(false); }, one, false},
        {"object inactive", [](BoxCollider& c) { c.Owner().SetActive(false); }, one, false},
        {"parent inactive",
         [](BoxCollider& c) {
             // The box's own object stays active here; the switched-off parent alone has to hide
             // it.
             GameObject& parent = c.Owner().GetScene().CreateGameObject("parent");
             c.Owner().SetParent(&parent);
             parent.SetActive(false);
         },
         one, false},
        {"being destroyed", [](BoxCollider& c) { engine::Destroy(c.Owner()); }, one, false},
        {"layer outside the mask",
         [](BoxCollider& c) { c.SetLayer(5); },
         {.maxHits = 1, .layerMask = ~(1u << 5)},
         false},
        {"layer inside the mask",
         [](BoxCollider& c) { c.SetLayer(5); },
         {.maxHits = 1, .layerMask = 1u << 5},
         true},
        {"trigger, triggers ignored",
         [](BoxCollider& c) { c.SetTrigger(true); },
         {.maxHits = 1, .triggers = TriggerInteraction::Ignore},
         false},
        {"trigger, triggers hit", [](BoxCollider& c) { c.SetTrigger(true); }, one, true},
        {"ray starts inside",
         [](BoxCollider& c) {
             // Thirty deep, the box reaches from z = -15 to 15 and so contains the start of the
             // ray at -10. A collider is hit by entering it, not by leaving it.
             c.SetSize({1.0f, 1.0f, 30.0f});
         },
         one, false},
        {"behind the ray", [](BoxCollider& c) { c.GetTransform().localPosition.z = -20.0f; }, one, false},
        {"collapsed by a zero scale", [](BoxCollider& c) { c.GetTransform().localScale = Vector3::Zero(); },
         one, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Each case on its own line of sight, so earlier cases cannot get in the way.
        const float x = 10.0f * static_cast<float>(i);
        BoxCollider& collider = AddBox(c.name, {x, 0.0f, 0.0f});
        c.prepare(collider);
        const Ray ray{{x, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}};
        EXPECT_EQ(physics.Raycast(ray, c.query).size(), c.hit ? 1u : 0u) << c.name;
    }
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsPlacement) {
    // The collider that build returns may sit on a child of the object it is given, so the hit is
    // compared with that reference and not looked up on the object.
    struct Case {
        std::string name;
        std::function<Collider&(GameObject&)> build;
        Ray ray;
        float distance;
    };
    const Ray alongX{{-10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    const std::vector<Case> cases = {
        {"box turned 45 degrees meets the ray with its edge",
         [](GameObject& o) -> Collider& {
             // The edge of a unit box turned by 45 degrees stands half a diagonal, sqrt(0.5) or
             // about 0.707, before the centre, so the ray enters at about 9.29.
             o.GetTransform().localRotation = {0.0f, 45.0f, 0.0f};
             return o.AddComponent<BoxCollider>();
         },
         alongZ, 10.0f - std::sqrt(0.5f)},
        {"box stretched along the ray",
         [](GameObject& o) -> Collider& {
             // Half the depth becomes 0.5 x 4 = 2, which puts the near face at z = -2.
             o.GetTransform().localScale = {1.0f, 1.0f, 4.0f};
             return o.AddComponent<BoxCollider>();
         },
         alongZ, 8.0f},
        {"flat box seen face on",
         [](GameObject& o) -> Collider& {
             // A box without depth is still a surface, met at z = 0.
             return o.AddComponent<BoxCollider>(Vector3::Zero(), Vector3{1.0f, 1.0f, 0.0f});
         },
         alongZ, 10.0f},
        {"flat box seen edge on",
         [](GameObject& o) -> Collider& {
             // The ray runs within the plane of the box and enters at its side, x = -0.5.
             return o.AddComponent<BoxCollider>(Vector3::Zero(), Vector3{1.0f, 1.0f, 0.0f});
         },
         alongX, 9.5f},
        {"box off its object's origin",
         [](GameObject& o) -> Collider& {
             // The near face is at -3 - 0.5 = -3.5, so 6.5 from the start.
             return o.AddComponent<BoxCollider>(Vector3{0.0f, 0.0f, -3.0f}, Vector3::One());
         },
         alongZ, 6.5f},
        {"sphere grows with the largest scale",
         [](GameObject& o) -> Collider& {
             // The radius takes the largest factor, 0.5 x 3 = 1.5, although the scale along the
             // ray is 2.
             o.GetTransform().localScale = {1.0f, 3.0f, 2.0f};
             return o.AddComponent<SphereCollider>(Vector3::Zero(), 0.5f);
         },
         alongZ, 8.5f},
        {"sphere under a scaled parent",
         [](GameObject& o) -> Collider& {
             // The parent's scale acts on centre and radius alike: centre at 1 x 2 = 2, radius 0.5
             // x 2 = 1, so the ball is entered at z = 1.
             o.GetTransform().localScale = {2.0f, 2.0f, 2.0f};
             return o.CreateChild("ball").AddComponent<SphereCollider>(Vector3{0.0f, 0.0f, 1.0f}, 0.5f);
         },
         alongZ, 11.0f},
    };
    for (const Case& c : cases) {
        GameObject& object = CreateAt(c.name, Vector3::Zero());
        Collider& collider = c.build(object);
        const std::vector<RaycastHit> hits = physics.Raycast(c.ray);
        ASSERT_EQ(hits.size(), 1u) << c.name;
        EXPECT_EQ(hits[0].collider, &collider) << c.name;
        EXPECT_NEAR(hits[0].distance, c.distance, 1e-4f) << c.name;
        // The cases share one line of sight, so an object must be out of the way before the next
        // ray is cast. No frame runs in between; an object being destroyed is skipped at once.
        engine::Destroy(object);
    }
}

TEST_F(PhysicsTest, PitchedCameraRayPicksTheNearerOfTwoOverlappingViews) {
    // The field camera looks down at 50 degrees: a view standing in front of another one on the
    // level covers it on the screen, and the ray meets the front one first.
    Camera& camera =
        CreateAt("Camera", {3.5f, 10.0f, -4.0f}, {50.0f, 0.0f, 0.0f}).AddComponent<Camera>(&device);
    // The line from the camera to this point passes z = 5.5 at a height of about 1.4, inside the
    // front box, which covers heights 0.8 to 1.8.
    const Vector3 behind{3.5f, 0.5f, 6.5f};
    const Vector3 inFront{3.5f, 1.3f, 5.5f};
    CreateAt("behind", behind).AddComponent<SphereCollider>(Vector3::Zero(), 0.5f);
    CreateAt("inFront", inFront).AddComponent<BoxCollider>(Vector3::Zero(), Vector3{1.0f, 1.0f, 1.0f});
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(behind));

    const std::vector<RaycastHit> hits = physics.Raycast(ray, {.maxDistance = 100.0f, .maxHits = 2});

    ASSERT_EQ(NamesOf(hits), (std::vector<std::string>{"inFront", "behind"}));
    // The ray aims at the sphere's centre and so enters one radius before it.
    EXPECT_NEAR(hits[1].distance, Vector3::Distance(ray.Origin(), behind) - 0.5f, 1e-3f);
    // Only one of the two within reach.
    EXPECT_EQ(NamesOf(physics.Raycast(ray, {.maxDistance = hits[0].distance + 0.1f, .maxHits = 2})),
              (std::vector<std::string>{"inFront"}));
}

}  // namespace
}  // namespace tobrins::platform::world
