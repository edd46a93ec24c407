/*
 * Provides the fixture and the audio recorder that the drive tests run on. The constructor makes
 * the loop, loads a scene and runs one frame before it adds the physics world and the item
 * template to that scene. Tests then clone items from the switched-off template with Item and move
 * simulated time on with RunFrames or RunUntil. Sounds and music that go through AudioSystem land
 * in the vectors of the fixture's DriveAudio, which stays installed until the destructor clears
 * it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/MusicType.h"
#include "common/SoundType.h"
#include "config/VudovoravCollectorResourceType.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioController.h"
#include "field/view/IMusicController.h"
#include "field/view/ISoundController.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reactive/ReactiveProperty.h"
#include "vudovorav/VudovoravItemTemplates.h"
#include "vudovorav/VudovoravResourceItem.h"

namespace tobrins::vudovorav::testing {

// Records the drive's sounds and music.
class DriveAudio final : public field::view::IAudioController,
                         public field::view::ISoundController,
                         public field::view::IMusicController {
public:
    field::view::ISoundController& Sound() override { return *this; }
    field::view::IMusicController& Music() override { return *this; }
    void SetMuteAll(bool) override {}

    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void Play(common::SoundType sound) override { sounds.push_back(sound); }
    void Stop(common::SoundType sound) override { stopped.push_back(sound); }
    // Only the sound that starts is recorded; the one to be stopped does not reach the stopped
    // list.
    void StopAndPlay(common::SoundType, common::SoundType toPlay) override { Play(toPlay); }
    void StopAndPlay(common::SoundType sound) override { Play(sound); }
    // Loops have a list of their own, so Count does not include them.
    void PlayLooped(common::SoundType sound) override { looped.push_back(sound); }
    void ForceStopAll() override {}
    bool HasAudioClip(common::SoundType) const override { return true; }

    platform::reactive::Observable<bool> EnableStream() const override { return enabled_; }
    void Play(common::MusicType music) override { musics.push_back(music); }
    void Stop() override {}
    void Pause() override {}
    void UnPause() override {}
    void FadeOut(double, std::function<void()>) override {}
    bool HasAudioClip(common::MusicType) const override { return true; }

    // Counts starts only, including those that came through either StopAndPlay overload.
    std::size_t Count(common::SoundType sound) const {
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), sound));
    }

    std::vector<common::SoundType> sounds;
    std::vector<common::SoundType> stopped;
    std::vector<common::SoundType> looped;
    std::vector<common::MusicType> musics;

private:
    // SetEnabled does nothing, so this keeps its starting value of true for the whole test.
    platform::reactive::ReactiveProperty<bool> enabled_{true};
};

// The drive's scene on the headless engine loop: a physics world (no gravity, stepping by itself)
// on a root object, item templates, and the recording audio installed.
class DriveTest : public platform::engine::testing::EngineTest {
protected:
    // Fifty frames a second: one physics step a frame.
    static constexpr double FrameSeconds = 0.02;

    DriveTest() {
        // Tests turn seconds into frames by dividing by FrameSeconds: 5.0 / 0.02 is 250 frames.
        loop = std::make_unique<platform::engine::MainLoop>(
            *scenes, std::make_unique<platform::engine::SimulatedFramePacer>(FrameSeconds));
        scenes->RegisterScene("2.Vudovorav", [](platform::engine::Scene&) {});
        scenes->LoadScene("2.Vudovorav");
        RunFrames(1);
        // Scene() dereferences the active scene, so this must come after the load and the frame
        // above. The pointer does not own the component.
        world = &Scene().CreateGameObject("Physics").AddComponent<platform::physics::PhysicsWorld>();
        // Body, circle and item component are added while the object is off, so the template
        // itself takes no part in the scene.
        itemTemplate = &Template("Item");
        auto& body =
            itemTemplate->AddComponent<platform::physics::Body>(platform::physics::BodyType::Dynamic);
        body.AddCircle(0.1f);
        // Items slow down by themselves; a test that needs one to coast at a steady speed sets
        // this to zero on the copy.
        body.SetLinearDamping(2.0f);
        itemTemplate->AddComponent<VudovoravResourceItem>();
        // Spawners given these templates copy the same object as Item does.
        templates.Default = itemTemplate;
        field::view::AudioSystem::SetInstance(&audio);
    }
    // The body runs before the audio member is destroyed, and the engine base goes after both, so
    // nothing in the scene's teardown can reach a dead recorder.
    ~DriveTest() override { field::view::AudioSystem::SetInstance(nullptr); }

    platform::engine::Scene& Scene() { return *scenes->ActiveScene(); }

    // A switched-off object to copy from.
    platform::engine::GameObject& Template(const std::string& name) {
        platform::engine::GameObject& object = Scene().CreateGameObject(name);
        object.SetActive(false);
        return object;
    }

    // A loose item of the kind at the point, switched on.
    VudovoravResourceItem& Item(config::VudovoravCollectorResourceType kind,
                                const platform::engine::Vector3& at) {
        platform::engine::GameObject* copy = platform::engine::Instantiate(*itemTemplate, Scene());
        // Place and kind are set while the copy is still off, so it comes to life already in
        // position and with its type known.
        copy->GetTransform().SetPosition(at);
        auto* item = copy->GetComponent<VudovoravResourceItem>();
        item->Type = kind;
        copy->SetActive(true);
        return *item;
    }

    // Runs frames until the condition holds; false when it never did within the frames.
    bool RunUntil(const std::function<bool()>& condition, int frames) {
        // The condition is tested before each frame and once more after the last, so 10 frames
        // allow 11 tests, and a condition that already holds costs no frame.
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) {
                return true;
            }
            RunFrames(1);
        }
        return condition();
    }

    platform::physics::PhysicsWorld* world = nullptr;
    platform::engine::GameObject* itemTemplate = nullptr;
    VudovoravItemTemplates templates;
    DriveAudio audio;
};

}  // namespace tobrins::vudovorav::testing
