#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::engine::testing {

// What happened, in order, as "tag:Callback" lines.
using Journal = std::vector<std::string>;

// Writes every callback it gets to the journal and runs an optional hook for it.
class RecordingBehaviour : public Behaviour {
public:
    using Hook = std::function<void(RecordingBehaviour&)>;

    RecordingBehaviour(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    void On(BehaviourCallback callback, Hook hook) { hooks_[static_cast<int>(callback)] = std::move(hook); }
    const std::string& Tag() const { return tag_; }

protected:
    void Awake() override { Record(BehaviourCallback::Awake); }
    void Start() override { Record(BehaviourCallback::Start); }
    void Update() override { Record(BehaviourCallback::Update); }
    void LateUpdate() override { Record(BehaviourCallback::LateUpdate); }
    void OnDestroy() override { Record(BehaviourCallback::OnDestroy); }

private:
    void Record(BehaviourCallback callback) {
        journal_.push_back(tag_ + ":" + std::string(ToString(callback)));
        if (auto& hook = hooks_[static_cast<int>(callback)]) {
            hook(*this);
        }
    }

    Journal& journal_;
    std::string tag_;
    Hook hooks_[5];
};

// A scene manager and a headless main loop on a clock and scheduler of the test's own.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        time::FrameClock::SetCurrent(&clock);
        task::MainLoopScheduler::SetCurrent(&scheduler);
        Application::ResetQuitRequest();
    }
    ~EngineTest() override {
        scenes.reset();
        time::FrameClock::SetCurrent(nullptr);
        task::MainLoopScheduler::SetCurrent(nullptr);
        Application::ResetQuitRequest();
    }

    RecordingBehaviour& Record(GameObject& object, std::string tag) {
        return object.AddComponent<RecordingBehaviour>(journal, std::move(tag));
    }

    // A scene whose setup creates one recorded object per tag, named after the tag.
    void RegisterRecordedScene(const std::string& name, std::vector<std::string> tags) {
        scenes->RegisterScene(name, [this, tags](Scene& scene) {
            for (const auto& tag : tags) {
                Record(scene.CreateGameObject(tag), tag);
            }
        });
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            loop->RunFrame();
        }
    }

    // The journal since the last call.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    Journal journal;
    time::FrameClock clock;
    task::MainLoopScheduler scheduler;
    std::unique_ptr<SceneManager> scenes = std::make_unique<SceneManager>();
    std::unique_ptr<MainLoop> loop =
        std::make_unique<MainLoop>(*scenes, std::make_unique<SimulatedFramePacer>());
};

}  // namespace tobrins::platform::engine::testing
