#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::platform::engine {

class Behaviour;
class GameObject;
class MainLoop;

enum class LoadSceneMode {
    // Unloads every loaded scene (objects kept across loads stay) and loads the new one as active.
    Single,
    // Loads the scene beside the others; the active scene stays unless there was none.
    Additive,
};

struct SceneLoadedEvent {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
};

// The scenes of the run and every scene object's lifetime.
//
// Scenes are registered by name with a setup function that creates their root objects. Loading,
// unloading and Destroy are requests: the main loop applies them at the end of the frame, after
// the EndOfFrame phase, in this order:
//   1. pending destroys;
//   2. scene loads and unloads, in the order requested (a request made while they are applied
//      waits for the next frame);
//   3. destroys requested meanwhile.
// Before the first frame the main loop applies pending requests once, so the first scene exists
// when frame 1 starts. Behaviours created by a scene's setup get Start in the next frame.
//
// Destroying a set of objects (an object with its children, or a whole scene) goes in the reverse
// of their creation order: for each object its behaviours' OnDestroy (reverse of the order they
// were added), then its destroy stream. The hierarchy is torn apart only after all of them ran, so
// OnDestroy still sees parents and children.
//
// Objects kept across loads live in a scene of their own, named "DontDestroyOnLoad", that is never
// among the loaded scenes and is only emptied by Shutdown.
class SceneManager {
public:
    using SceneSetup = std::function<void(Scene&)>;

    static constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    // Shuts down: every object gets its OnDestroy.
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registering a name again replaces its setup for later loads.
    void RegisterScene(std::string name, SceneSetup setup);
    bool IsRegistered(std::string_view name) const;

    // An unknown name is logged as an error and ignored.
    void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Completes once the scene has been set up (and after the loaded stream fired); fails with
    // std::invalid_argument for an unknown name, and is canceled when the manager shuts down first.
    task::Task<> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloading a scene that is not loaded when the request is applied logs a warning.
    void UnloadScene(std::string name);

    // nullptr while no scene is loaded.
    Scene* ActiveScene() const { return active_; }
    // Returns false (and changes nothing) when no loaded scene has the name.
    bool SetActiveScene(std::string_view name);
    Scene* GetScene(std::string_view name) const;
    // In load order.
    std::vector<Scene*> LoadedScenes() const;
    Scene& PersistentScene() { return *persistent_; }

    // Emits after a scene's setup ran; SceneUnloadedStream emits a scene's name after its objects
    // are gone.
    reactive::Observable<SceneLoadedEvent> SceneLoadedStream() const;
    reactive::Observable<std::string> SceneUnloadedStream() const;

    // Marks the object and its children destroyed at once (no further callbacks but OnDestroy) and
    // destroys them at the end of the frame. Destroying an object twice is harmless.
    void Destroy(GameObject& object);
    // Moves the object's whole hierarchy (from its root) to the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    // The first object active in the hierarchy with this name or path, searching the loaded
    // scenes in load order, then the persistent scene (see Scene::Find for paths).
    GameObject* Find(std::string_view nameOrPath) const;

    bool HasPendingChanges() const;

    // Destroys every object, the persistent ones too, unloads every scene and cancels waiting
    // loads. Meant for the end of the run, after the loop stopped; the manager stays usable
    // afterwards. Called from inside a frame it is refused with an error line: tearing everything
    // down under running callbacks is never safe (Application::Quit ends a run).
    void Shutdown();

private:
    friend class GameObject;
    friend class Scene;
    friend class MainLoop;
    friend class AwakeDeferral;

    struct SceneRequest {
        enum class Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::optional<task::TaskCompletionSource<>> completion;
    };

    // Driven by the main loop, once a frame each.
    void RunStartAndUpdate();
    void RunLateUpdate();
    void ApplyPendingChanges();

    std::uint64_t NextCreationIndex() { return nextCreationIndex_++; }
    void Register(Behaviour& behaviour);
    void MoveHierarchy(GameObject& root, Scene& target);

    void DestroyPending();
    void DestroyNow(std::vector<std::shared_ptr<GameObject>> objects);
    void Apply(SceneRequest& request);
    void Load(SceneRequest& request);
    void Unload(Scene& scene);

    static bool IsEligible(const Behaviour& behaviour);

    std::map<std::string, SceneSetup, std::less<>> setups_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    Scene* active_ = nullptr;
    std::vector<Behaviour*> behaviours_;
    std::vector<std::weak_ptr<GameObject>> destroyQueue_;
    std::vector<SceneRequest> requests_;
    std::uint64_t nextCreationIndex_ = 0;
    // Set while the manager runs callbacks of a frame or applies changes.
    bool busy_ = false;
    // While above zero, Awake waits: objects that would have been woken are remembered here.
    int awakeDeferrals_ = 0;
    std::vector<std::weak_ptr<GameObject>> deferredAwake_;
    reactive::Subject<SceneLoadedEvent> loadedSubject_;
    reactive::Subject<std::string> unloadedSubject_;
};

}  // namespace tobrins::platform::engine
