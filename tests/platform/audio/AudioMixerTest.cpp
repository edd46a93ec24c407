/*
 * Checks the mixer's conversion between linear volume and decibels, its named parameters, and how
 * the level of a group adds up along its parents; a short test of recorded vibrations follows. A
 * parameter has to be exposed before it can be set, and groups refer to it by name. Group levels
 * follow the parameters' present values, so a later SetFloat changes groups that were added before
 * it. The count of captured warnings separates refused calls from accepted ones.
 */
#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/Vibration.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::audio {
namespace {

// NaN compares false with every number, so an ordinary range check can let it slip through. It has
// to be tested on its own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(AudioMixerTest, LinearVolumesAndDecibelsConvertWithinTheRange) {
    struct Case {
        float linear;
        float decibels;
    };
    // Each pair is checked in both directions and follows 20 * log10(linear): 0.5 gives -6.0206
    // and 10 gives 20.
    for (const Case c : {Case{1.0f, 0.0f}, Case{0.5f, -6.0206f}, Case{0.1f, -20.0f}, Case{0.0001f, -80.0f},
                         Case{2.0f, 6.0206f}, Case{10.0f, 20.0f}}) {
        EXPECT_NEAR(AudioMixer::LinearToDecibels(c.linear), c.decibels, 1e-3f) << c.linear;
        // For the pair at -80 the result is exactly 0, as demanded further down, and the tolerance
        // of 1e-4 is just wide enough to accept that for 0.0001.
        EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.decibels), c.linear, 1e-4f) << c.decibels;
    }
    // Beyond the range: silence below, the loudest boost above.
    for (const float silent : {0.0f, -1.0f, 1e-6f, kNaN}) {
        EXPECT_EQ(AudioMixer::LinearToDecibels(silent), AudioMixer::kMinDecibels) << silent;
    }
    EXPECT_EQ(AudioMixer::LinearToDecibels(1000.0f), AudioMixer::kMaxDecibels);
    for (const float silent : {-80.0f, -200.0f, kNaN}) {
        EXPECT_EQ(AudioMixer::DecibelsToLinear(silent), 0.0f) << silent;
    }
    // 60 dB would be a factor of 1000. It is first limited to 20 dB, which is a factor of 10.
    EXPECT_NEAR(AudioMixer::DecibelsToLinear(60.0f), 10.0f, 1e-4f);
}

TEST(AudioMixerTest, ExposedParametersTakeClampedLevelsAndOthersAreRefused) {
    log::ScopedLogCapture capture;
    AudioMixer mixer;
    mixer.ExposeParameter("MusicVolume", -4.0f);
    mixer.ExposeParameter("SoundsVolume");

    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -4.0f);
    EXPECT_EQ(mixer.GetFloat("SoundsVolume"), 0.0f);

    // A level out of range is still accepted: the call returns true, stores the nearest limit and
    // logs no warning.
    EXPECT_TRUE(mixer.SetFloat("SoundsVolume", -200.0f));
    EXPECT_EQ(mixer.GetFloat("SoundsVolume"), AudioMixer::kMinDecibels);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", 35.0f));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), AudioMixer::kMaxDecibels);
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 0u);

    // Refused calls change nothing: NaN leaves the earlier level in place, and setting an unknown
    // name does not create it. Each logs one warning, while asking for the unknown name logs none.
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", kNaN));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), AudioMixer::kMaxDecibels);
    EXPECT_FALSE(mixer.SetFloat("VoiceVolume", -10.0f));
    EXPECT_EQ(mixer.GetFloat("VoiceVolume"), std::nullopt);
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 2u);
}

TEST(AudioMixerTest, AGroupHearsItsOwnAndItsAncestorsVolumesAndOthersTheParameterOfTheirName) {
    log::ScopedLogCapture capture;
    AudioMixer mixer;
    mixer.ExposeParameter("SoundsVolume", -6.0f);
    mixer.ExposeParameter("EffectVolume", -3.0f);
    mixer.ExposeParameter("Legacy", -10.0f);
    // An empty parent puts the group at the top. "Legacy" gets no group at all, so its level below
    // comes straight from the parameter of that name.
    ASSERT_TRUE(mixer.AddGroup("Sounds", "", "SoundsVolume"));
    ASSERT_TRUE(mixer.AddGroup("ShortSounds", "Sounds"));
    ASSERT_TRUE(mixer.AddGroup("SoundsWithEffect", "Sounds", "EffectVolume"));

    EXPECT_EQ(mixer.GroupDecibels("Sounds"), -6.0f);
    EXPECT_EQ(mixer.GroupDecibels("ShortSounds"), -6.0f);
    // -6 of the parent and -3 of its own make -9. "ShortSounds" has no parameter and adds nothing
    // to the -6 above it.
    EXPECT_EQ(mixer.GroupDecibels("SoundsWithEffect"), -9.0f);
    EXPECT_EQ(mixer.GroupDecibels("Legacy"), -10.0f);
    EXPECT_EQ(mixer.GroupDecibels("Nowhere"), 0.0f);

    // Silence above silences every group below, whatever their own levels add up to.
    mixer.SetFloat("EffectVolume", 20.0f);
    // The plain sum would be -80 + 20 = -60, which is still audible. The minimum therefore has to
    // be handled as silence and not as a number to add to.
    mixer.SetFloat("SoundsVolume", AudioMixer::kMinDecibels);
    EXPECT_EQ(mixer.GroupDecibels("SoundsWithEffect"), AudioMixer::kMinDecibels);
    EXPECT_EQ(mixer.GroupDecibels("ShortSounds"), AudioMixer::kMinDecibels);
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 0u);

    // The name is taken, and "ShortSounds" already lies below "Sounds", so accepting this would
    // close a circle of parents. The level read afterwards shows that the old tree still stands.
    EXPECT_FALSE(mixer.AddGroup("Sounds", "ShortSounds"));
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 1u);
    EXPECT_EQ(mixer.GroupDecibels("ShortSounds"), AudioMixer::kMinDecibels);
}

class VibrationTest : public testing::AudioTest {};

TEST_F(VibrationTest, RequestsAreRecordedWithTheirTime) {
    log::ScopedLogCapture capture;
    Vibration vibration;
    vibration.Vibrate(40);
    Advance(0.5);
    // Durations of zero or less are turned down with a warning each and leave no record, so the
    // list goes from 40 at time 0 straight to 120 at 0.5.
    vibration.Vibrate(0);
    vibration.Vibrate(-5);
    vibration.Vibrate(120);

    EXPECT_EQ(vibration.Requests(), (std::vector<VibrationRequest>{{40, 0.0}, {120, 0.5}}));
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace tobrins::platform::audio
