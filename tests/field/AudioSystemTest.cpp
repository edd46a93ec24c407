#include "field/view/AudioSystem.h"

#include <vector>

#include <gtest/gtest.h>

#include "common/SoundType.h"
#include "field/view/SoundController.h"
#include "userdata/SoftResource.h"

namespace tobrins::field::view {
namespace {

class RecordingSound final : public SoundController {
public:
    void Play(common::SoundType sound) override { played.push_back(sound); }
    std::vector<common::SoundType> played;
};

TEST(AudioSystemTest, TheInstalledSystemPlaysTheSoundsOfResourceRedrawsAndNoneWhileUninstalled) {
    RecordingSound sound;
    AudioSystem audio(sound);
    userdata::SoftResource gold;

    gold.IncrementWithRedraw(5, true);
    EXPECT_TRUE(sound.played.empty());

    AudioSystem::SetInstance(&audio);
    gold.IncrementWithRedraw(5, true);
    gold.IncrementWithRedraw(5, false);
    gold.Lock();
    gold.IncrementWithRedraw(5, true);
    EXPECT_EQ(sound.played, (std::vector<common::SoundType>{common::SoundType::GoldReceived}));

    AudioSystem::SetInstance(nullptr);
    gold.Unlock();
    gold.IncrementWithRedraw(5, true);
    EXPECT_EQ(sound.played.size(), 1u);
}

}  // namespace
}  // namespace tobrins::field::view
