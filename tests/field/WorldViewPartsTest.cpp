/*
 * Builds single world views from templates in the engine's persistent scene and checks what they
 * do to their child objects. The highlight is tested for arrow direction and colour, the dynamite
 * for the course of its explosion. Views get their pictures from a stub sprite provider, and
 * frames advance only when a test runs them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnySprites.h"
#include "common/Direction.h"
#include "common/ISpriteProvider.h"
#include "field/view/DynamiteEntityWorldView.h"
#include "field/view/EntityViewTemplate.h"
#include "field/view/HighlightWorldView.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/world/Collider.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;

class WorldViewPartsTest : public platform::engine::testing::EngineTest {
protected:
    // The template is instantiated into the persistent scene and the view is found on the
    // resulting object; the returned reference is valid only as long as that object lives.
    template <typename View>
    View& Make(const EntityViewTemplate& data) {
        GameObject* object = View::MakeTemplate(data, sprites_).Instantiate(scenes->PersistentScene());
        return *object->GetComponent<View>();
    }
    std::shared_ptr<testing::AnySprites> sprites_ = std::make_shared<testing::AnySprites>(0.0f);
};

// The arrow turns to each of the four sides; anything else is a programming error.
TEST_F(WorldViewPartsTest, TheHighlightsArrowPointsToTheFourSides) {
    EntityViewTemplate data;
    data.Key = "Highlight";
    data.Sprite = "glow";
    data.ReadySprite = "arrow";
    auto& highlight = Make<HighlightWorldView>(data);
    ASSERT_NE(highlight.Arrow(), nullptr);
    for (const auto& [side, degrees] :
         std::vector<std::pair<common::Direction, float>>{{common::Direction::Up, 0.0f},
                                                          {common::Direction::Right, 90.0f},
                                                          {common::Direction::Down, 180.0f},
                                                          {common::Direction::Left, 270.0f}}) {
        highlight.SetArrowRotation(side);
        // Equal rotations can be reported as different angles, so the yaw is brought into 0 to 360
        // first: -90 becomes 270, and 360 becomes 0.
        const float yaw = std::fmod(highlight.Arrow()->GetTransform().EulerAngles().y + 360.0f, 360.0f);
        EXPECT_NEAR(yaw, degrees, 0.01f) << static_cast<int>(side);
    }
    EXPECT_THROW(highlight.SetArrowRotation(common::Direction::Undefined), std::invalid_argument);
    // Pure red has no green, so a green of 0 read from the sprite child shows that the colour
    // reached its renderer.
    highlight.SetColor(platform::ui::Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(highlight.SceneObject()
                  .FindChild(HighlightWorldView::SpritePath)
                  ->GetComponent<platform::world::SpriteRenderer>()
                  ->Color()
                  .g,
              0.0f);
}

// The blast: the dynamite's picture and collider go at once, the explosion plays and its end is
// announced once.
TEST_F(WorldViewPartsTest, ADynamitesBlastHidesItAndAnnouncesItsEnd) {
    EntityViewTemplate data;
    data.Key = "Dynamite";
    data.Sprite = "dynamite";
    auto& dynamite = Make<DynamiteEntityWorldView>(data);
    // Declared before the subscription, whose callback holds a reference to it, so the counter
    // outlives the callback.
    int ended = 0;
    auto subscription =
        dynamite.ParticleEffectEndedStream().Subscribe([&ended](platform::reactive::Unit) { ++ended; });
    dynamite.PlayParticleEffect();
    // No frame has run yet: the picture and collider must be off as soon as the call returns.
    EXPECT_FALSE(dynamite.SceneObject().FindChild(EntityWorldView::SpritePath)->ActiveSelf());
    ASSERT_NE(dynamite.Collider(), nullptr);
    EXPECT_FALSE(dynamite.Collider()->Enabled());
    EXPECT_TRUE(dynamite.IsExploding());
    RunFrames(120);
    EXPECT_FALSE(dynamite.IsExploding());
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace tobrins::field::view
