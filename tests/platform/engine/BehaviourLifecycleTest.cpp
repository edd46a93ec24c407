#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Disposable.h"

namespace tobrins::platform::engine {
namespace {

using testing::EngineTest;
using testing::Journal;
using testing::RecordingBehaviour;

class BehaviourLifecycleTest : public EngineTest {
protected:
    Scene& LoadEmptyScene() {
        scenes->RegisterScene("Main", [](Scene&) {});
        scenes->LoadScene("Main");
        RunFrames(1);
        TakeJournal();
        return *scenes->ActiveScene();
    }
};

TEST_F(BehaviourLifecycleTest, AwakeAtOnceThenStartOnceBeforeTheFirstUpdate) {
    Scene& scene = LoadEmptyScene();
    GameObject& object = scene.CreateGameObject("a");
    Record(object, "a");
    EXPECT_EQ(TakeJournal(), (Journal{"a:Awake"}));

    RunFrames(2);
    EXPECT_EQ(TakeJournal(), (Journal{"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(BehaviourLifecycleTest, BehaviourCreatedDuringUpdateStartsInTheNextFrame) {
    Scene& scene = LoadEmptyScene();
    auto& spawner = Record(scene.CreateGameObject("spawner"), "spawner");
    RunFrames(1);
    spawner.On(BehaviourCallback::Update, [&](RecordingBehaviour& self) {
        Record(self.Owner().GetScene().CreateGameObject("spawned"), "spawned");
        self.On(BehaviourCallback::Update, {});
    });
    TakeJournal();

    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"spawner:Update", "spawned:Awake", "spawner:LateUpdate"}));
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"spawned:Start", "spawner:Update", "spawned:Update",
                                      "spawner:LateUpdate", "spawned:LateUpdate"}));
}

TEST_F(BehaviourLifecycleTest, DestroyedObjectGetsNoFurtherCallbacksAndGoesAtTheEndOfTheFrame) {
    Scene& scene = LoadEmptyScene();
    GameObject& doomed = scene.CreateGameObject("doomed");
    auto& first = Record(doomed, "first");
    Record(doomed, "second");
    GameObject& child = doomed.CreateChild("child");
    Record(child, "child");
    Record(scene.CreateGameObject("bystander"), "bystander");
    RunFrames(1);
    TakeJournal();

    Journal streamEvents;
    doomed.OnDestroyAsObservable().Subscribe([&] { streamEvents.push_back("next"); },
                                             [&] { streamEvents.push_back("completed"); });
    bool disposed = false;
    reactive::Disposable::Create([&] { disposed = true; }).AddTo(doomed);
    const std::weak_ptr<GameObject> weakDoomed = doomed.Weak();
    const std::weak_ptr<GameObject> weakChild = child.Weak();
    first.On(BehaviourCallback::Update, [&](RecordingBehaviour& self) {
        Destroy(self.Owner());
        EXPECT_TRUE(self.Owner().IsDestroyed());
        EXPECT_TRUE(child.IsDestroyed());
        EXPECT_FALSE(weakDoomed.expired());
        EXPECT_TRUE(streamEvents.empty());
    });

    RunFrames(1);
    // Children were created after their parent, so they go first; on one object the behaviours
    // go in the reverse of the order they were added.
    EXPECT_EQ(TakeJournal(), (Journal{"first:Update", "bystander:Update", "bystander:LateUpdate",
                                      "child:OnDestroy", "second:OnDestroy", "first:OnDestroy"}));
    EXPECT_EQ(streamEvents, (Journal{"next", "completed"}));
    EXPECT_TRUE(disposed);
    EXPECT_TRUE(weakDoomed.expired());
    EXPECT_TRUE(weakChild.expired());
    EXPECT_EQ(scene.ObjectCount(), 1u);

    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"bystander:Update", "bystander:LateUpdate"}));
}

TEST_F(BehaviourLifecycleTest, DestroyingTwiceOrFromOnDestroyIsHarmless) {
    Scene& scene = LoadEmptyScene();
    GameObject& a = scene.CreateGameObject("a");
    GameObject& b = scene.CreateGameObject("b");
    Record(a, "a").On(BehaviourCallback::OnDestroy, [&](RecordingBehaviour& self) {
        Destroy(self.Owner());
        Destroy(b);
    });
    Record(b, "b");
    Destroy(a);
    Destroy(a);
    TakeJournal();

    // b is destroyed in a second round of the same end of frame, after its own callbacks.
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"b:Start", "b:Update", "b:LateUpdate", "a:OnDestroy", "b:OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(BehaviourLifecycleTest, InactiveObjectsWaitForActivation) {
    Scene& scene = LoadEmptyScene();
    GameObject& parent = scene.CreateGameObject("parent");
    parent.SetActive(false);
    GameObject& child = parent.CreateChild("child");
    Record(child, "child");
    RunFrames(1);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(TakeJournal(), Journal{});

    parent.SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"child:Awake"}));
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"child:Start", "child:Update", "child:LateUpdate"}));

    parent.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), Journal{});
    parent.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"child:Update", "child:LateUpdate"}));
}

TEST_F(BehaviourLifecycleTest, NeverAwakenedBehaviourGetsNoOnDestroy) {
    Scene& scene = LoadEmptyScene();
    GameObject& sleeper = scene.CreateGameObject("sleeper");
    sleeper.SetActive(false);
    Record(sleeper, "sleeper");
    Destroy(sleeper);
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

class Thrower : public Behaviour {
public:
    Thrower(BehaviourCallback throwIn, Journal& journal) : throwIn_(throwIn), journal_(journal) {}

protected:
    void Awake() override { Step(BehaviourCallback::Awake); }
    void Start() override { Step(BehaviourCallback::Start); }
    void Update() override { Step(BehaviourCallback::Update); }
    void LateUpdate() override { Step(BehaviourCallback::LateUpdate); }
    void OnDestroy() override { Step(BehaviourCallback::OnDestroy); }

private:
    void Step(BehaviourCallback callback) {
        journal_.push_back("thrower:" + std::string(ToString(callback)));
        if (callback == throwIn_) {
            throw std::runtime_error("broken " + std::string(ToString(callback)));
        }
    }

    BehaviourCallback throwIn_;
    Journal& journal_;
};

class ThrowingCallbackTest : public EngineTest, public ::testing::WithParamInterface<BehaviourCallback> {};

TEST_P(ThrowingCallbackTest, IsLoggedWithObjectAndCallbackAndTheRestGoesOn) {
    const BehaviourCallback throwIn = GetParam();
    log::ScopedLogCapture capture;
    scenes->RegisterScene("Main", [&](Scene& scene) {
        scene.CreateGameObject("faulty").AddComponent<Thrower>(throwIn, journal);
        Record(scene.CreateGameObject("healthy"), "healthy");
    });
    scenes->LoadScene("Main");
    RunFrames(2);
    scenes->UnloadScene("Main");
    RunFrames(1);

    // The thrower keeps its place in the life cycle: a failed Start still counts as started.
    const Journal expected{"thrower:Awake",      "healthy:Awake",      "thrower:Start",
                           "healthy:Start",      "thrower:Update",     "healthy:Update",
                           "thrower:LateUpdate", "healthy:LateUpdate", "thrower:Update",
                           "healthy:Update",     "thrower:LateUpdate", "healthy:LateUpdate",
                           "thrower:Update",     "healthy:Update",     "thrower:LateUpdate",
                           "healthy:LateUpdate", "healthy:OnDestroy",  "thrower:OnDestroy"};
    EXPECT_EQ(journal, expected);

    const std::size_t throws =
        throwIn == BehaviourCallback::Update || throwIn == BehaviourCallback::LateUpdate ? 3 : 1;
    ASSERT_EQ(capture.Count(log::LogLevel::Exception), throws);
    const auto& messages = capture.Messages();
    const auto failure = std::find_if(messages.begin(), messages.end(), [](const log::LogMessage& m) {
        return m.level == log::LogLevel::Exception;
    });
    EXPECT_NE(failure->text.find("Thrower." + std::string(ToString(throwIn))), std::string::npos)
        << failure->text;
    EXPECT_NE(failure->text.find("'faulty'"), std::string::npos) << failure->text;
    EXPECT_NE(failure->details.find("broken"), std::string::npos) << failure->details;
}

INSTANTIATE_TEST_SUITE_P(EveryCallback, ThrowingCallbackTest,
                         ::testing::Values(BehaviourCallback::Awake, BehaviourCallback::Start,
                                           BehaviourCallback::Update, BehaviourCallback::LateUpdate,
                                           BehaviourCallback::OnDestroy),
                         [](const auto& info) { return std::string(ToString(info.param)); });

}  // namespace
}  // namespace tobrins::platform::engine
