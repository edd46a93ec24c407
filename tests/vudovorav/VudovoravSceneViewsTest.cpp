/*
 * Drives a progress bar, a smoke and fire switch and a vault glow on bare objects, without a level
 * around them. Each test builds the child views by hand, hands them to the component and then
 * reads the views back, so a check covers what would be drawn and not just the component's own
 * state. Time comes from the fixture's simulated frames.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"
#include "vudovorav/VaultEffect.h"
#include "vudovorav/VudovoravEffects.h"
#include "vudovorav/VudovoravProgressBar.h"

namespace tobrins::vudovorav {
namespace {

using platform::engine::GameObject;

class VudovoravSceneViewsTest : public platform::engine::testing::EngineTest {
protected:
    // Each simulated frame lasts 0.1 s, so RunFrames(20) means two seconds. The frame run after
    // LoadScene lets the load finish, because Scene() dereferences the active scene.
    VudovoravSceneViewsTest() {
        loop = std::make_unique<platform::engine::MainLoop>(
            *scenes, std::make_unique<platform::engine::SimulatedFramePacer>(0.1));
        scenes->RegisterScene("2.Vudovorav", [](platform::engine::Scene&) {});
        scenes->LoadScene("2.Vudovorav");
        RunFrames(1);
    }

    platform::engine::Scene& Scene() { return *scenes->ActiveScene(); }
};

TEST_F(VudovoravSceneViewsTest, TheBarShowsTenTimesTheCoinsMissingAndFillsByTheShare) {
    GameObject& object = Scene().CreateGameObject("Bar");
    auto& text = object.CreateChild("Text").AddComponent<platform::ui::Text>();
    auto& fill = object.CreateChild("Fill").AddComponent<platform::ui::Image>();
    auto& bar = object.AddComponent<VudovoravProgressBar>();
    bar.SetViews(&text, &fill);

    bar.SetProgress(2, 5);
    // Of 5 coins 2 are in, so 3 are missing and the text is 3 * 10 = 30; the fill is 2 / 5 = 0.4.
    EXPECT_EQ(text.GetText(), "30");
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.4f);

    // A copy draws into its own views.
    GameObject* copy = platform::engine::Instantiate(object, Scene());
    ASSERT_NE(copy, nullptr);
    // Filling the copy must leave the original at 30. If the copy still pointed at the original's
    // text, the last check would read "0".
    copy->GetComponent<VudovoravProgressBar>()->SetProgress(5, 5);
    EXPECT_EQ(copy->FindChild("Text")->GetComponent<platform::ui::Text>()->GetText(), "0");
    EXPECT_EQ(text.GetText(), "30");
}

TEST_F(VudovoravSceneViewsTest, SmokeAndFireTakeTurnsAndNothingBurnsBeforeTheStart) {
    GameObject& object = Scene().CreateGameObject("Vudovorav");
    auto& smoke = object.CreateChild("Smoke").AddComponent<platform::world::ParticleSystem>(1.0);
    auto& fire = object.CreateChild("Fire").AddComponent<platform::world::ParticleSystem>(1.0);
    smoke.SetLooping(true);
    fire.SetLooping(true);
    // Fire is started by hand before the component knows it, so the checks below show that
    // SetSystems itself stops a system that is already running.
    fire.Play();
    auto& effects = object.AddComponent<VudovoravEffects>();
    effects.SetSystems({&smoke}, {&fire});
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_FALSE(fire.IsPlaying());

    effects.StartEffect(VudovoravEffectsType::Smoke);
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_FALSE(fire.IsPlaying());
    effects.StartEffect(VudovoravEffectsType::Fire);
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_TRUE(fire.IsPlaying());
    // Two seconds pass, longer than the 1.0 the systems were built with, so a fire that did not
    // loop would be out by now.
    RunFrames(20);
    EXPECT_TRUE(fire.IsPlaying());
    effects.StartEffect(VudovoravEffectsType::Smoke);
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_FALSE(fire.IsPlaying());
}

TEST_F(VudovoravSceneViewsTest, AVaultGlowsRedWhileTheVudovoravPressesAndFadesAfter) {
    GameObject& vault = Scene().CreateGameObject("Vault");
    auto& wall = vault.CreateChild("Wall").AddComponent<platform::world::SpriteRenderer>();
    auto& gone = vault.CreateChild("Gone").AddComponent<platform::world::SpriteRenderer>();
    auto& glow = vault.AddComponent<VaultEffect>();
    glow.SetLerpValue(5.0f);
    glow.AddRenderer(wall);
    glow.AddRenderer(gone);
    // The glow still has this renderer on its list when the object goes. The later frames
    // therefore also check that a destroyed renderer does not upset the update.
    platform::engine::Destroy(gone.Owner());
    RunFrames(1);

    // Before ShowEffect the glow must leave the wall's own colour alone, even though frames pass.
    const platform::ui::Color before = wall.Color();
    RunFrames(5);
    EXPECT_EQ(wall.Color(), before);

    glow.ShowEffect();
    RunFrames(1);
    // One frame of 0.1 s at 5 a second goes half the way.
    EXPECT_FLOAT_EQ(glow.Strength(), 0.5f);
    EXPECT_FLOAT_EQ(wall.Color().r, 0.6792453f);
    EXPECT_FLOAT_EQ(wall.Color().g, 0.0f);
    // Alpha follows the strength: 0.5 of the full 0.75 is 0.375.
    EXPECT_FLOAT_EQ(wall.Color().a, 0.375f);
    // Going half the remaining way each frame comes close to the end value without landing on it
    // exactly, hence the tolerance here and after HideEffect.
    RunFrames(30);
    EXPECT_NEAR(glow.Strength(), 1.0f, 1e-4f);
    EXPECT_NEAR(wall.Color().a, 0.75f, 1e-4f);

    glow.HideEffect();
    RunFrames(30);
    EXPECT_NEAR(glow.Strength(), 0.0f, 1e-4f);
    EXPECT_NEAR(wall.Color().a, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace tobrins::vudovorav
