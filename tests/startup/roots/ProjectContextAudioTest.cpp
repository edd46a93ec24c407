#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "field/view/AudioLayer.h"
#include "field/view/AudioSystem.h"
#include "field/view/ISoundController.h"
#include "field/view/SoundPool.h"
#include "field/view/SoundSystem.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"

namespace tobrins::startup {
namespace {

using field::view::AudioLayer;
using field::view::AudioSystem;

class ProjectContextAudioTest : public test_support::RootsFixture {};

// The global root starts the audio on the content's settings and the player's saved switches, and
// the audio is the running one for the rest of the run.
TEST_F(ProjectContextAudioTest, TheRootStartsTheAudioOnTheContentAndTheSavedSwitches) {
    EXPECT_EQ(AudioSystem::Instance(), nullptr);
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    AudioSystem& audio = root_->Interface().AudioSystem();
    EXPECT_EQ(AudioSystem::Instance(), &audio);
    ASSERT_NE(audio.Sounds(), nullptr);
    EXPECT_EQ(audio.Sounds()->Pool(AudioLayer::ShortSounds)->Size(), 12u);

    audio.Sound().SetEnabled(false);
    EXPECT_FALSE(root_->Records().GlobalUserDataContainer().IsSoundEnabled());
}

}  // namespace
}  // namespace tobrins::startup
