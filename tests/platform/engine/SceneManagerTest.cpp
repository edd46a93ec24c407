/*
 * Drives a scene manager through loads, unloads and shutdown and checks the exact order of what
 * follows. The fixture's event subscriptions, the recorded objects and the awaiting coroutine
 * write to one journal, so object callbacks and scene events are compared as a single sequence.
 * Loads and unloads take effect while frames run, so the tests call RunFrames before they look at
 * the result. TakeJournal between preparation and the step under test drops the earlier entries.
 * In a test's first RunFrames call a load lands before Start and Update; in later calls it lands
 * after LateUpdate.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/Task.h"

namespace tobrins::platform::engine {
namespace {

using testing::EngineTest;
using testing::Journal;

class SceneManagerTest : public EngineTest {
protected:
    // Subscribing in the constructor puts both handlers in place before a test body can request a
    // load, so the first scene's events are recorded too.
    SceneManagerTest() {
        scenes->SceneLoadedStream().Subscribe([this](const SceneLoadedEvent& event) {
            journal.push_back("loaded " + event.name +
                              (event.mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        scenes->SceneUnloadedStream().Subscribe(
            [this](const std::string& name) { journal.push_back("unloaded " + name); });
    }

    // Names come back in load order, and the tests compare that order. The persistent scene is not
    // among them, even when it holds objects.
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (const Scene* scene : scenes->LoadedScenes()) {
            names.push_back(scene->Name());
        }
        return names;
    }
};

// Marking rootChild2 carries its whole tree along: root and both children end up in the persistent
// scene, while boot stays behind. The second load then removes Extra before Boot, the reverse of
// their load order, and only afterwards builds Game.
TEST_F(SceneManagerTest, SingleLoadReplacesEverySceneButKeepsPersistentObjects) {
    scenes->RegisterScene("Boot", [this](Scene& scene) {
        Record(scene.CreateGameObject("boot"), "boot");
        GameObject& root = scene.CreateGameObject("root");
        Record(root, "root");
        Record(root.CreateChild("rootChild"), "rootChild");
        // The mark is put on a child on purpose, to show that the move applies from the topmost
        // parent down. This child is not recorded, so it shows up in the child count but not in
        // the journal.
        DontDestroyOnLoad(root.CreateChild("rootChild2"));
    });
    RegisterRecordedScene("Game", {"game"});
    RegisterRecordedScene("Extra", {"extra"});
    scenes->LoadScene("Boot");
    scenes->LoadScene("Extra", LoadSceneMode::Additive);
    RunFrames(1);
    GameObject* root = scenes->PersistentScene().Find("root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Children().size(), 2u);
    EXPECT_EQ(scenes->ActiveScene()->Name(), "Boot");
    TakeJournal();

    scenes->LoadScene("Game");
    // Two frames are needed: the first still updates the old scenes and swaps them after
    // LateUpdate, the second gives the new object its Start and first Update.
    RunFrames(2);

    // Updates follow creation order, not scene order: root already belongs to the persistent
    // scene, yet it still runs between boot and extra.
    EXPECT_EQ(TakeJournal(), (Journal{"boot:Update",          "root:Update",          "rootChild:Update",
                                      "extra:Update",         "boot:LateUpdate",      "root:LateUpdate",
                                      "rootChild:LateUpdate", "extra:LateUpdate",     "extra:OnDestroy",
                                      "unloaded Extra",       "boot:OnDestroy",       "unloaded Boot",
                                      "game:Awake",           "loaded Game single",   "game:Start",
                                      "root:Update",          "rootChild:Update",     "game:Update",
                                      "root:LateUpdate",      "rootChild:LateUpdate", "game:LateUpdate"}));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Game"}));
    EXPECT_EQ(scenes->ActiveScene()->Name(), "Game");
    // The pointer taken before the load is still usable here because root's scene was not
    // unloaded.
    EXPECT_EQ(&root->GetScene(), &scenes->PersistentScene());
}

// With no scene active, the first additive load becomes the active one and the second does not
// take over. Unloading the active scene hands the role to the one that remains, and unloading the
// last leaves no active scene.
TEST_F(SceneManagerTest, AdditiveLoadsKeepTheActiveSceneAndUnloadTakesOnlyOne) {
    RegisterRecordedScene("A", {"a"});
    RegisterRecordedScene("B", {"b"});
    scenes->LoadScene("A", LoadSceneMode::Additive);
    scenes->LoadScene("B", LoadSceneMode::Additive);
    RunFrames(1);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(scenes->ActiveScene()->Name(), "A");

    scenes->UnloadScene("A");
    RunFrames(1);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(scenes->ActiveScene()->Name(), "B");
    EXPECT_TRUE(scenes->SetActiveScene("B"));
    // A name that is no longer loaded is refused through the return value.
    EXPECT_FALSE(scenes->SetActiveScene("A"));

    scenes->UnloadScene("B");
    RunFrames(1);
    EXPECT_EQ(scenes->ActiveScene(), nullptr);
    // The journal was not taken earlier, so this one list covers all three frames. In the third,
    // only b is updated before it is destroyed.
    EXPECT_EQ(TakeJournal(), (Journal{"a:Awake",      "loaded A additive", "b:Awake",     "loaded B additive",
                                      "a:Start",      "b:Start",           "a:Update",    "b:Update",
                                      "a:LateUpdate", "b:LateUpdate",      "a:Update",    "b:Update",
                                      "a:LateUpdate", "b:LateUpdate",      "a:OnDestroy", "unloaded A",
                                      "b:Update",     "b:LateUpdate",      "b:OnDestroy", "unloaded B"}));
}

// Creation order is first, second, secondChild, so destruction runs secondChild, second, first. A
// walk of the hierarchy would give another order, because first ends up below second.
TEST_F(SceneManagerTest, UnloadDestroysInReverseCreationOrderWhateverTheHierarchy) {
    scenes->RegisterScene("A", [this](Scene& scene) {
        GameObject& first = scene.CreateGameObject("first");
        Record(first, "first");
        GameObject& second = scene.CreateGameObject("second");
        Record(second, "second");
        Record(second.CreateChild("secondChild"), "secondChild");
        // Made a child of something created after it: creation order still decides.
        first.SetParent(&second);
    });
    scenes->LoadScene("A");
    RunFrames(1);
    TakeJournal();

    scenes->UnloadScene("A");
    RunFrames(1);
    EXPECT_EQ(TakeJournal(),
              (Journal{"first:Update", "second:Update", "secondChild:Update", "first:LateUpdate",
                       "second:LateUpdate", "secondChild:LateUpdate", "secondChild:OnDestroy",
                       "second:OnDestroy", "first:OnDestroy", "unloaded A"}));
}

// A single load of the scene that is already loaded is a real reload: the old object is destroyed
// and the unload reported before setup runs again. The new object has no Start entry because it
// arrives after that frame's LateUpdate.
TEST_F(SceneManagerTest, LoadingTheLoadedSceneAgainBuildsItAfresh) {
    RegisterRecordedScene("Game", {"game"});
    scenes->LoadScene("Game");
    RunFrames(1);
    // A weak pointer proves that the old object is gone. Comparing addresses could mislead, since
    // a new object may reuse the same memory.
    const std::weak_ptr<GameObject> first = scenes->ActiveScene()->Find("game")->Weak();
    TakeJournal();

    scenes->LoadScene("Game");
    RunFrames(1);
    EXPECT_TRUE(first.expired());
    ASSERT_NE(scenes->ActiveScene()->Find("game"), nullptr);
    EXPECT_EQ(TakeJournal(), (Journal{"game:Update", "game:LateUpdate", "game:OnDestroy", "unloaded Game",
                                      "game:Awake", "loaded Game single"}));
}

// The setup of A asks for B while A's own load is being applied. B must not be built inside that
// pass, so its entries come after A has gone through Start, Update and LateUpdate.
TEST_F(SceneManagerTest, RequestsMadeWhileApplyingWaitForTheNextFrame) {
    scenes->RegisterScene("A", [this](Scene& scene) {
        Record(scene.CreateGameObject("a"), "a");
        scenes->LoadScene("B", LoadSceneMode::Additive);
    });
    RegisterRecordedScene("B", {"b"});
    scenes->LoadScene("A");
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"a:Awake", "loaded A single", "a:Start", "a:Update", "a:LateUpdate",
                                      "b:Awake", "loaded B additive"}));
}

// The coroutine keeps references to both arguments, not copies, so the manager and the journal
// must outlive it.
task::Task<> AwaitLoad(SceneManager& scenes, Journal& journal) {
    co_await scenes.LoadSceneAsync("Game");
    // The text records whether the scene already had its object when the wait ended, so resuming
    // too early would show up in the journal comparison.
    journal.push_back(scenes.ActiveScene()->Find("game") != nullptr ? "awaited, set up" : "awaited, empty");
}

TEST_F(SceneManagerTest, LoadSceneAsyncCompletesOnceTheSceneIsSetUp) {
    RegisterRecordedScene("Game", {"game"});
    task::Task<> load = AwaitLoad(*scenes, journal);
    EXPECT_FALSE(load.IsCompleted());

    RunFrames(1);
    EXPECT_EQ(load.Status(), task::TaskStatus::Succeeded);
    // The waiting code resumes after the loaded event and before the new object's Start, so it can
    // still prepare the scene ahead of the first update.
    EXPECT_EQ(TakeJournal(), (Journal{"game:Awake", "loaded Game single", "awaited, set up", "game:Start",
                                      "game:Update", "game:LateUpdate"}));
}

// An unknown name does not throw at the call: the returned task is already faulted, without a
// frame, and GetResult rethrows the error. A load still waiting at shutdown ends as canceled
// instead of staying pending.
TEST_F(SceneManagerTest, LoadSceneAsyncFailsForAnUnknownSceneAndIsCanceledByShutdown) {
    task::Task<> unknown = scenes->LoadSceneAsync("Nowhere");
    ASSERT_EQ(unknown.Status(), task::TaskStatus::Faulted);
    EXPECT_THROW(unknown.GetResult(), std::invalid_argument);

    RegisterRecordedScene("Game", {"game"});
    task::Task<> pending = scenes->LoadSceneAsync("Game");
    scenes->Shutdown();
    EXPECT_EQ(pending.Status(), task::TaskStatus::Canceled);
}

TEST_F(SceneManagerTest, BadRequestsAreLoggedAndChangeNothing) {
    RegisterRecordedScene("A", {"a"});
    scenes->LoadScene("A");
    RunFrames(1);
    TakeJournal();

    // The request runs inside the loop, what labels a failure, and text is a fragment to look for
    // in the message logged at the given level.
    struct Case {
        const char* what;
        std::function<void()> request;
        log::LogLevel level;
        const char* text;
    };
    const Case cases[] = {
        {"load of an unknown scene", [&] { scenes->LoadScene("Nowhere"); }, log::LogLevel::Error,
         "not registered"},
        {"unload of a scene not loaded", [&] { scenes->UnloadScene("B"); }, log::LogLevel::Warning,
         "not loaded"},
        {"additive load of a loaded scene", [&] { scenes->LoadScene("A", LoadSceneMode::Additive); },
         log::LogLevel::Warning, "already loaded"},
        {"unload of the persistent scene",
         [&] { scenes->UnloadScene(std::string(SceneManager::kPersistentSceneName)); }, log::LogLevel::Error,
         "cannot be unloaded"},
        {"scene without a setup", [&] { scenes->RegisterScene("Empty", {}); }, log::LogLevel::Error,
         "without a setup"},
    };
    // The cases share one loaded scene, so a request that did change something would also disturb
    // the cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the count of one from including messages of earlier
        // cases.
        log::ScopedLogCapture capture;
        c.request();
        // The frame gives a wrongly queued request the chance to be applied; without it the checks
        // below could pass too early.
        RunFrames(1);
        EXPECT_EQ(capture.Count(c.level), 1u);
        EXPECT_TRUE(capture.Contains(c.text, c.level));
        EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"A"}));
        EXPECT_EQ(TakeJournal(), (Journal{"a:Update", "a:LateUpdate"}));
    }
    EXPECT_FALSE(scenes->IsRegistered("Empty"));
}

// The exception does not undo the load: the object made before the throw is awakened, the loaded
// event is still sent, and updates run as usual.
TEST_F(SceneManagerTest, SetupThatThrowsIsLoggedAndTheSceneStaysWithWhatItMade) {
    log::ScopedLogCapture capture;
    scenes->RegisterScene("Broken", [this](Scene& scene) {
        Record(scene.CreateGameObject("made"), "made");
        throw std::runtime_error("setup failed");
    });
    scenes->LoadScene("Broken");
    RunFrames(1);
    EXPECT_TRUE(capture.Contains("Broken", log::LogLevel::Exception));
    EXPECT_EQ(TakeJournal(), (Journal{"made:Awake", "loaded Broken single", "made:Start", "made:Update",
                                      "made:LateUpdate"}));
}

// Shutdown works at once, without a frame. Ordinary scenes go first and the persistent objects
// last, with no unloaded event for the persistent scene.
TEST_F(SceneManagerTest, ShutdownDestroysEveryObjectPersistentOnesToo) {
    scenes->RegisterScene("A", [this](Scene& scene) {
        Record(scene.CreateGameObject("a"), "a");
        GameObject& kept = scene.CreateGameObject("kept");
        Record(kept, "kept");
        DontDestroyOnLoad(kept);
    });
    scenes->LoadScene("A");
    RunFrames(1);
    TakeJournal();

    scenes->Shutdown();
    EXPECT_EQ(TakeJournal(), (Journal{"a:OnDestroy", "unloaded A", "kept:OnDestroy"}));
    EXPECT_EQ(scenes->PersistentScene().ObjectCount(), 0u);
    EXPECT_TRUE(scenes->LoadedScenes().empty());
}

TEST_F(SceneManagerTest, ParentingKeepsAChildInItsParentsSceneAndRefusesCycles) {
    // Both scenes start empty, so the object counts and root lists below contain just what this
    // test creates.
    RegisterRecordedScene("A", {});
    RegisterRecordedScene("B", {});
    scenes->LoadScene("A");
    scenes->LoadScene("B", LoadSceneMode::Additive);
    RunFrames(1);
    Scene& a = *scenes->GetScene("A");
    Scene& b = *scenes->GetScene("B");
    GameObject& parent = a.CreateGameObject("parent");
    GameObject& child = b.CreateGameObject("child");
    GameObject& grandchild = child.CreateChild("grandchild");

    // Parenting across scenes moves the whole subtree: grandchild follows child into A, and B is
    // left with nothing.
    child.SetParent(&parent);
    EXPECT_EQ(&child.GetScene(), &a);
    EXPECT_EQ(&grandchild.GetScene(), &a);
    EXPECT_EQ(b.ObjectCount(), 0u);
    EXPECT_EQ(a.RootObjects(), (std::vector<GameObject*>{&parent}));

    log::ScopedLogCapture capture;
    // This would close a loop, since grandchild sits below parent. The call logs an error and
    // leaves parent a root.
    parent.SetParent(&grandchild);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_TRUE(capture.Contains("descendant", log::LogLevel::Error));

    // Detaching makes child a root of the scene it is in now, A. It does not return to B, where it
    // was created.
    child.SetParent(nullptr);
    EXPECT_EQ(parent.Children().size(), 0u);
    EXPECT_EQ(a.RootObjects(), (std::vector<GameObject*>{&parent, &child}));
}

}  // namespace
}  // namespace tobrins::platform::engine
