/*
 * Exercises five field view components by adding them to objects in the persistent scene and
 * reading back what they leave on particle systems, renderers, shader globals, cameras and images.
 * Components whose fields must be set before they take effect are added inside an AwakeDeferral
 * scope, and their results are checked as soon as that scope closes. The particle controller and
 * the shader timer work per frame instead, so their tests drive them with RunFrames. Renderer
 * values are read back through property blocks.
 */
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "field/view/BrainsLightSwitcher.h"
#include "field/view/MinaralsTextureSwitcher.h"
#include "field/view/MultiCarParticleController.h"
#include "field/view/ShaderTimer.h"
#include "field/view/ThirdDRender.h"
#include "platform/engine/AwakeDeferral.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RawImage.h"
#include "platform/world/Camera.h"
#include "platform/world/ParticleSystem.h"
#include "ui/UiFrameworkFixture.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector4;

class ArtScriptsTest : public ui::testsupport::UiFrameworkTest {
protected:
    // Shader globals are static and outlive a test. The timer test expects its global to be unset
    // before the first frame, so a value left behind here would break it on a later run in the
    // same process.
    ~ArtScriptsTest() override { platform::engine::Shader::ClearGlobals(); }

    GameObject& Object(const char* name) { return scenes_->PersistentScene().CreateGameObject(name); }

    // A renderer that already draws with an offset of its own.
    platform::engine::Renderer& RendererWithOffset(GameObject& object) {
        auto& renderer = object.AddComponent<platform::engine::Renderer>();
        platform::engine::MaterialPropertyBlock block;
        // A marker under a name the switchers do not write. If a switcher replaced the renderer's
        // block instead of adding to it, this value would be lost and the "_Other" checks would
        // fail.
        block.SetVector("_Other", {9.0f, 8.0f, 7.0f, 6.0f});
        renderer.SetPropertyBlock(block);
        return renderer;
    }

    static std::optional<Vector4> ValueOf(const platform::engine::Renderer& renderer, const char* name) {
        // Filling a fresh block from the renderer shows what the renderer itself holds, not what a
        // switcher keeps in its own block.
        platform::engine::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        return block.GetVector(name);
    }
};

TEST_F(ArtScriptsTest, CarParticlesTurnWithTheirCarAndTakeTheSizeOfHowItIsSeen) {
    GameObject& car = Object("Car");
    auto& exhaust = car.CreateChild("Exhaust").AddComponent<platform::world::ParticleSystem>();
    auto& dust = car.CreateChild("Dust").AddComponent<platform::world::ParticleSystem>();
    auto& untouched = Object("Parked").AddComponent<platform::world::ParticleSystem>();
    GameObject& gone = car.CreateChild("Gone");
    auto& goneParticles = gone.AddComponent<platform::world::ParticleSystem>();

    auto& controller = Object("Cars").AddComponent<MultiCarParticleController>();
    controller.StartSizeNormal = {1.0f, 2.0f, 0.0f};
    controller.StartSizeOrtogonal = {3.0f, 6.0f, 0.0f};
    controller.cars.push_back({car.Weak(), {&exhaust, &goneParticles, &dust}});
    // Skipped: no car, and a car without particles.
    controller.cars.push_back({{}, {&untouched}});
    controller.cars.push_back({Object("Lonely").Weak(), {}});
    // Destroyed after it was listed and placed between two living systems, so the controller has
    // to pass over it and still reach the dust behind it.
    platform::engine::Destroy(gone);

    struct Case {
        float yawDegrees;
        float share;  // of the way from the normal size to the orthogonal one
    };
    // The share is the absolute sine of the yaw: 90 and 270 degrees both give 1, 0 and 180 give 0,
    // and 30 gives 0.5. At 30 degrees the size is therefore 1 + 2 * 0.5 = 2 by 2 + 4 * 0.5 = 4.
    for (const Case& test :
         std::vector<Case>{{90.0f, 1.0f}, {180.0f, 0.0f}, {270.0f, 1.0f}, {0.0f, 0.0f}, {30.0f, 0.5f}}) {
        SCOPED_TRACE(test.yawDegrees);
        car.GetTransform().localRotation = {0.0f, test.yawDegrees, 0.0f};
        RunFrames(1);
        for (const platform::world::ParticleSystem* particles : {&exhaust, &dust}) {
            // The yaw is set in degrees but the particles take radians, so 90 becomes about
            // 1.5708.
            EXPECT_NEAR(particles->StartRotation(), test.yawDegrees * 0.0174532924f, 1e-4f);
            EXPECT_NEAR(particles->StartSizeXMultiplier(), 1.0f + 2.0f * test.share, 1e-5f);
            EXPECT_NEAR(particles->StartSizeYMultiplier(), 2.0f + 4.0f * test.share, 1e-5f);
        }
        EXPECT_NEAR(controller.lerpValue, test.share, 1e-5f);
    }
    // An entry without a car leaves its particles at the values they started with.
    EXPECT_EQ(untouched.StartRotation(), 0.0f);
    EXPECT_EQ(untouched.StartSizeXMultiplier(), 1.0f);
    // The angle is in radians and the sign is dropped: -1 gives sin(1), about 0.841.
    EXPECT_FLOAT_EQ(MultiCarParticleController::CalculateValueFromAngle(-1.0f), std::sin(1.0f));
}

TEST_F(ArtScriptsTest, TheLightSwitcherGivesItsRendererItsColourOnceAndKeepsTheRendererValues) {
    GameObject& light = Object("Light");
    auto& renderer = RendererWithOffset(light);
    BrainsLightSwitcher* switcher = nullptr;
    {
        // The colour and the renderer are set while the deferral is alive. The colour is expected
        // on the renderer right after the scope, with no frame run in between.
        const platform::engine::AwakeDeferral deferral(*scenes_);
        switcher = &light.AddComponent<BrainsLightSwitcher>();
        switcher->_color = {0.1f, 0.2f, 0.3f, 0.4f};
        switcher->_renderer.Reset(&renderer);
    }
    EXPECT_EQ(ValueOf(renderer, "_Color"), (Vector4{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(ValueOf(renderer, "_Other"), (Vector4{9.0f, 8.0f, 7.0f, 6.0f}));
    EXPECT_EQ(switcher->PropertyBlock().GetVector("_Color"), (Vector4{0.1f, 0.2f, 0.3f, 0.4f}));

    // Its frames change nothing.
    switcher->_color = {1.0f, 1.0f, 1.0f, 1.0f};
    RunFrames(3);
    EXPECT_EQ(ValueOf(renderer, "_Color"), (Vector4{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(ArtScriptsTest, TheMineralSwitcherShowsTheTileOfItsIdInTheFourByThreeAtlas) {
    struct Case {
        int id;
        float x;
        float y;
    };
    // The column is id % 4 in steps of 0.25 and the row is id / 4 in steps of a third. Id 5 is
    // column 1, row 1, giving (0.25, 0.333); id 11 is column 3, row 2, giving (0.75, 0.667).
    for (const Case& test : std::vector<Case>{{0, 0.0f, 0.0f},
                                              {3, 0.75f, 0.0f},
                                              {4, 0.0f, 0.33333334f},
                                              {5, 0.25f, 0.33333334f},
                                              {11, 0.75f, 0.6666667f}}) {
        SCOPED_TRACE(test.id);
        GameObject& mineral = Object("Mineral");
        auto& renderer = RendererWithOffset(mineral);
        MinaralsTextureSwitcher* switcher = nullptr;
        {
            const platform::engine::AwakeDeferral deferral(*scenes_);
            switcher = &mineral.AddComponent<MinaralsTextureSwitcher>();
            switcher->_texrureId = test.id;
            // The tile replaces x and y alone; 2 and 3 must come through unchanged, both in the
            // block and in the field.
            switcher->_offset = {0.0f, 0.0f, 2.0f, 3.0f};
            switcher->_renderer.Reset(&renderer);
        }
        EXPECT_EQ(ValueOf(renderer, "_Offset"), (Vector4{test.x, test.y, 2.0f, 3.0f}));
        EXPECT_EQ(ValueOf(renderer, "_Other"), (Vector4{9.0f, 8.0f, 7.0f, 6.0f}));
        EXPECT_EQ(switcher->_offset, (Vector4{test.x, test.y, 2.0f, 3.0f}));
        EXPECT_EQ(switcher->DeltaX(), 0.25f);
        EXPECT_EQ(switcher->DeltaY(), 0.33333334f);

        // Working out another tile applies nothing.
        switcher->CalculateTileById(7);
        // Id 7 is column 3, row 1. The result stays in the switcher while the renderer keeps the
        // tile of the case's own id.
        EXPECT_EQ(switcher->VectorX(), 0.75f);
        EXPECT_EQ(switcher->VectorY(), 0.33333334f);
        EXPECT_EQ(ValueOf(renderer, "_Offset"), (Vector4{test.x, test.y, 2.0f, 3.0f}));
    }
}

TEST_F(ArtScriptsTest, TheShaderTimerRampsFromZeroToOneEveryTwentySecondsInThousandths) {
    auto& timer = Object("Timer").AddComponent<ShaderTimer>();
    EXPECT_EQ(platform::engine::Shader::GetGlobalFloat(ShaderTimer::TimeProperty), std::nullopt);
    RunFrames(60);
    // Sixty frames are one second, a twentieth of the ramp: 1 / 20 = 0.05.
    EXPECT_FLOAT_EQ(timer._ClampedTimeGlobal, 0.05f);
    RunFrames(60 * 24);
    // After 1500 frames, or 25 seconds, the running value is 25 / 20 = 1.25 and goes on past one,
    // while the clamped value wraps to 0.25. The wider tolerance leaves room for rounding added up
    // over the frames.
    EXPECT_NEAR(timer._TimeGlobalValue, 1.25f, 1e-3f);
    EXPECT_FLOAT_EQ(timer._ClampedTimeGlobal, 0.25f);
    EXPECT_EQ(platform::engine::Shader::GetGlobalFloat(ShaderTimer::TimeProperty), timer._ClampedTimeGlobal);
    const float thousandths = timer._ClampedTimeGlobal * 1000.0f;
    EXPECT_EQ(thousandths, std::round(thousandths));
}

TEST_F(ArtScriptsTest, TheRenderViewDrawsItsCameraIntoATextureTheImageShows) {
    GameObject& view = Object("View");
    auto& camera = view.AddComponent<platform::world::Camera>();
    auto& image = Object("Image").AddComponent<platform::ui::RawImage>();
    ThirdDRender* render = nullptr;
    {
        const platform::engine::AwakeDeferral deferral(*scenes_);
        render = &view.AddComponent<ThirdDRender>();
        // The defaults are read before they are overwritten. The new size is not square, so a swap
        // of width and height would show.
        EXPECT_EQ(render->imageResolution.x, 256);
        EXPECT_EQ(render->imageResolution.y, 256);
        render->imageResolution = {128, 64};
        render->targetImage.Reset(&image);
    }
    // No camera was handed to the component; it has to find the one on its own object.
    EXPECT_EQ(render->RenderCamera(), &camera);
    const platform::engine::RenderTexture* texture = render->Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 128);
    EXPECT_EQ(texture->Height(), 64);
    EXPECT_EQ(texture->DepthBits(), 32);
    EXPECT_EQ(camera.TargetTexture(), texture);
    EXPECT_EQ(image.Texture(), texture);

    // Gone with its object, the texture is shown no longer.
    platform::engine::Destroy(view);
    RunFrames(1);
    EXPECT_EQ(image.Texture(), nullptr);
}

}  // namespace
}  // namespace tobrins::field::view
