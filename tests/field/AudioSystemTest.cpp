/*
 * Checks that redraws of a resource reach whichever audio system is installed at that moment, and
 * that none are recorded while none is installed.
 */
#include "field/view/AudioSystem.h"

#include <vector>

#include <gtest/gtest.h>

#include "RecordingAudio.h"
#include "common/SoundType.h"
#include "userdata/SoftResource.h"

namespace tobrins::field::view {
namespace {

TEST(AudioSystemTest, TheInstalledSystemPlaysTheSoundsOfResourceRedrawsAndNoneWhileUninstalled) {
    RecordingAudio audio;
    RecordingAudio& sound = audio;
    userdata::SoftResource gold;

    gold.IncrementWithRedraw(5, true);
    EXPECT_TRUE(sound.played.empty());

    AudioSystem::SetInstance(&audio);
    gold.IncrementWithRedraw(5, true);
    gold.IncrementWithRedraw(5, false);
    gold.Lock();
    gold.IncrementWithRedraw(5, true);
    // Of the three calls since the install, the one flagged false and the one on the locked
    // resource add no sound.
    EXPECT_EQ(sound.played, (std::vector<common::SoundType>{common::SoundType::GoldReceived}));

    AudioSystem::SetInstance(nullptr);
    gold.Unlock();
    gold.IncrementWithRedraw(5, true);
    EXPECT_EQ(sound.played.size(), 1u);
}

}  // namespace
}  // namespace tobrins::field::view
