/*
 * Checks that button presses and slider changes play the sound chosen for each control when an
 * audio system is set, using a recorder in its place.
 */
#include <gtest/gtest.h>

#include "RecordingAudio.h"
#include "common/SoundType.h"
#include "field/view/AudioSystem.h"
#include "field/view/ButtonSound.h"
#include "field/view/SliderSound.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace tobrins::field::view {
namespace {

using common::SoundType;

TEST(ControlSoundsTest, AButtonsClicksAndASlidersChangesRestartTheirSoundsWhileAnAudioSystemRuns) {
    platform::engine::SceneManager scenes;
    platform::engine::Scene& scene = scenes.PersistentScene();
    auto& buttonObject = scene.CreateGameObject("Button");
    auto& button = buttonObject.AddComponent<platform::ui::Button>();
    buttonObject.AddComponent<ButtonSound>(SoundType::ShortTap);
    auto& sliderObject = scene.CreateGameObject("Slider");
    auto& slider = sliderObject.AddComponent<platform::ui::Slider>();
    sliderObject.AddComponent<SliderSound>(SoundType::LongTap);

    // With no audio system set the press still succeeds and is silent. It is missing from the
    // recorded sounds.
    ASSERT_TRUE(button.Press());
    RecordingAudio audio;
    AudioSystem::SetInstance(&audio);
    ASSERT_TRUE(button.Press());
    slider.SetValue(0.5f);
    // Setting the same value again is not a change, so one LongTap is recorded for the two calls.
    slider.SetValue(0.5f);
    // The instance is a global pointer to a local object, so it is cleared before that object goes
    // out of scope.
    AudioSystem::SetInstance(nullptr);
    EXPECT_EQ(audio.played, (std::vector<SoundType>{SoundType::ShortTap, SoundType::LongTap}));

    // A copied control has its sound too.
    auto& copy = scene.CreateGameObject("Copy");
    auto& copiedButton = copy.AddComponent<platform::ui::Button>();
    // The component is copied onto an object with its own button, and the sound must follow that
    // button, not the original one.
    copy.AddComponent<ButtonSound>(*buttonObject.GetComponent<ButtonSound>());
    AudioSystem::SetInstance(&audio);
    copiedButton.Press();
    AudioSystem::SetInstance(nullptr);
    EXPECT_EQ(audio.played.back(), SoundType::ShortTap);
    EXPECT_EQ(audio.played.size(), 3u);
}

}  // namespace
}  // namespace tobrins::field::view
