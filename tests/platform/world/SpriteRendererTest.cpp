/*
 * Checks that a sprite's bounds follow its size, its own rotation and its parent's scale, and that
 * they shrink to a point once the sprite is taken away.
 */
#include <gtest/gtest.h>

#include "platform/world/SpriteRenderer.h"
#include "platform/world/WorldTestSupport.h"

namespace tobrins::platform::world {
namespace {

using engine::Vector3;
using testing::ExpectNear;

class SpriteRendererTest : public testing::WorldTest {};

TEST_F(SpriteRendererTest, BoundsCoverTheQuadAsTheObjectPlacesIt) {
    engine::GameObject& parent = CreateAt("Shaft", {1.0f, 2.0f, 3.0f});
    parent.GetTransform().localScale = {2.0f, 1.0f, 1.0f};
    engine::GameObject& potion = parent.CreateChild("Potion");
    potion.GetTransform().localRotation = {0.0f, 0.0f, 90.0f};
    // 200 x 100 pixels at 100 per unit: a 2 x 1 quad.
    SpriteRenderer& renderer = potion.AddComponent<SpriteRenderer>(
        assets::Sprite{.key = "potion_red", .width = 200.0f, .height = 100.0f, .border = {}});
    // The quad is centred on the object, so mirroring it must not move the bounds.
    renderer.SetFlipX(true);

    const Bounds bounds = renderer.GetBounds();

    // Turned upright inside a parent stretched along x: 1 wide (0.5 x 2) and 2 high.
    ExpectNear(bounds.center, {1.0f, 2.0f, 3.0f}, 1e-5f);
    // Extents are half sizes: the turned quad measures 1 x 2, the parent doubles x to 2 x 2, which
    // leaves 1 each way.
    ExpectNear(bounds.extents, {1.0f, 1.0f, 0.0f}, 1e-5f);

    renderer.SetSprite({});
    EXPECT_FALSE(renderer.IsVisible());
    EXPECT_EQ(renderer.GetBounds(), (Bounds{{1.0f, 2.0f, 3.0f}, Vector3::Zero()}));
}

}  // namespace
}  // namespace tobrins::platform::world
