/*
 * Runs particle effects on a main loop whose simulated pacer advances the clock by a fixed quarter
 * second per frame, and finds out when they end by counting what their stopped stream sends. The
 * tests create objects in the scene the world fixture has loaded, attach effects through one
 * helper and let time pass with RunFrames. Because frame lengths add up without rounding, a test
 * can check the frame before the end and the end itself. The cases cover timed ends, time scale,
 * looping, the reach of calls into child objects and the counting of emitted particles.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/MainLoop.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/WorldTestSupport.h"

namespace tobrins::platform::world {
namespace {

using engine::GameObject;
using engine::Vector3;

class ParticleSystemTest : public testing::WorldTest {
protected:
    // Frames a quarter second long add up exactly, so the frame an effect ends on is certain.
    static constexpr double kFrameSeconds = 0.25;

    // The base fixture has already loaded its scene by now; the loop is replaced afterwards, so
    // the frames a test runs itself take kFrameSeconds each.
    ParticleSystemTest() {
        loop = std::make_unique<engine::MainLoop>(
            *scenes, std::make_unique<engine::SimulatedFramePacer>(kFrameSeconds));
    }

    // The subscription keeps a reference to stops, so the counter has to exist whenever the effect
    // can still stop.
    ParticleSystem& AddEffect(GameObject& object, double duration, int& stops) {
        ParticleSystem& effect = object.AddComponent<ParticleSystem>(duration);
        effect.StoppedStream().Subscribe([&stops] { ++stops; });
        return effect;
    }
};

TEST_F(ParticleSystemTest, EffectStopsByItselfAfterItsDurationOnTheSteppedClock) {
    int stops = 0;
    ParticleSystem& effect = AddEffect(Scene().CreateGameObject("Explosion"), 1.0, stops);

    effect.Play();
    // Three frames make 0.75 of the 1.0 seconds; the fourth reaches 1.0 and ends the effect.
    RunFrames(3);
    EXPECT_TRUE(effect.IsAlive());
    EXPECT_DOUBLE_EQ(effect.PlaybackTime(), 0.75);
    EXPECT_EQ(stops, 0);

    RunFrames(1);
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_EQ(stops, 1);
    // Two more whole durations pass, which would show an end announced repeatedly.
    RunFrames(8);
    EXPECT_EQ(stops, 1);

    // Played again, it runs its whole duration once more.
    effect.Play();
    RunFrames(3);
    EXPECT_TRUE(effect.IsAlive());
    RunFrames(1);
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, EffectsRunOnScaledTime) {
    struct Case {
        double timeScale;
        int framesToStop;
    };
    // The frames needed are 1.0 / (0.25 x scale): 4 at normal speed, 1.0 / 0.5 = 2 at double and
    // 1.0 / 0.125 = 8 at half speed.
    for (const Case c : {Case{1.0, 4}, Case{2.0, 2}, Case{0.5, 8}}) {
        clock.SetTimeScale(c.timeScale);
        int stops = 0;
        ParticleSystem& effect = AddEffect(Scene().CreateGameObject("Effect"), 1.0, stops);
        effect.Play();
        RunFrames(c.framesToStop - 1);
        EXPECT_EQ(stops, 0) << "time scale " << c.timeScale;
        RunFrames(1);
        EXPECT_EQ(stops, 1) << "time scale " << c.timeScale;
    }

    // At scale zero playback gets no time, so even 20 frames, five times the usual need, do not
    // end the effect.
    clock.SetTimeScale(0.0);
    int stops = 0;
    ParticleSystem& frozen = AddEffect(Scene().CreateGameObject("Frozen"), 1.0, stops);
    frozen.Play();
    RunFrames(20);
    EXPECT_TRUE(frozen.IsAlive());
}

TEST_F(ParticleSystemTest, StopEndsAtOnceAndALoopingEffectOnlyEndsThatWay) {
    int stops = 0;
    ParticleSystem& effect = AddEffect(Scene().CreateGameObject("Glow"), 1.0, stops);
    effect.SetLooping(true);

    effect.Play();
    // Twelve frames are three durations; the end of a round is not a stop.
    RunFrames(12);
    EXPECT_TRUE(effect.IsAlive());
    EXPECT_EQ(stops, 0);

    effect.Stop();
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_EQ(stops, 1);
    // Stopping an effect that has already ended announces nothing.
    effect.Stop();
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, PlayStopAndAliveReachTheChildEffects) {
    int rootStops = 0;
    int sparkStops = 0;
    int hiddenStops = 0;
    GameObject& root = Scene().CreateGameObject("Burst");
    ParticleSystem& burst = AddEffect(root, 0.5, rootStops);
    ParticleSystem& sparks = AddEffect(root.CreateChild("Sparks"), 1.5, sparkStops);
    GameObject& hidden = root.CreateChild("Hidden");
    ParticleSystem& hiddenEffect = AddEffect(hidden, 1.0, hiddenStops);
    hidden.SetActive(false);

    burst.Play();
    EXPECT_TRUE(sparks.IsPlaying());
    // An effect on an inactive object does not play.
    EXPECT_FALSE(hiddenEffect.IsPlaying());
    // After 0.5 seconds the root's own play is over while the sparks run on to 1.5. IsAlive(false)
    // asks about the root alone; the default also looks at the children.
    RunFrames(2);
    EXPECT_FALSE(burst.IsAlive(false));
    EXPECT_TRUE(burst.IsAlive());
    RunFrames(4);
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_EQ(rootStops, 1);
    EXPECT_EQ(sparkStops, 1);

    // Play(false) leaves the children out, so the sparks are started by themselves before the
    // root's Stop is shown to end both.
    burst.Play(false);
    EXPECT_FALSE(sparks.IsPlaying());
    sparks.Play();
    burst.Stop();
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_EQ(rootStops, 2);
    EXPECT_EQ(sparkStops, 2);
    EXPECT_EQ(hiddenStops, 0);
}

// A burst counts what it sends without starting the effect's play; an inactive object, or a count
// below one, sends nothing.
TEST_F(ParticleSystemTest, EmitCountsParticlesOnlyOnAnActiveObject) {
    int stops = 0;
    GameObject& object = Scene().CreateGameObject("Sparks");
    ParticleSystem& sparks = AddEffect(object, 1.0, stops);
    sparks.Emit(3);
    sparks.Emit(0);
    sparks.Emit(-2);
    EXPECT_EQ(sparks.EmittedCount(), 3);
    EXPECT_FALSE(sparks.IsPlaying());
    // Deactivating keeps the count reached so far; just the next five are dropped.
    object.SetActive(false);
    sparks.Emit(5);
    EXPECT_EQ(sparks.EmittedCount(), 3);
}

}  // namespace
}  // namespace tobrins::platform::world
