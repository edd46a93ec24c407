/*
 * Owns the scenes and drives the behaviours' frame callbacks through behaviours_, a flat list of
 * raw pointers. Load and unload calls queue requests; ApplyPendingChanges drains them, with Load
 * and Unload handling scenes and DestroyNow tearing down the objects. DestroyNow also removes dead
 * entries from behaviours_ and from the scenes' lists, so objects have to leave through it. busy_
 * marks the stretches in which callbacks may run and makes Shutdown refuse to start there.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::engine {
namespace {

// Restores the earlier value, not false, so an inner scope that ends cannot clear the flag while
// an outer one still runs. This also happens when an exception leaves the scope.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy), previous_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = previous_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
    bool previous_;
};

}  // namespace

// Passing *this this early works because Scene's constructor just stores the reference. The
// persistent scene is not put in loaded_, so GetScene, SetActiveScene and Single loads pass it by.
SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>(Scene::Key{}, *this, std::string(kPersistentSceneName))) {}

SceneManager::~SceneManager() {
    Shutdown();
}

void SceneManager::RegisterScene(std::string name, SceneSetup setup) {
    if (!setup) {
        log::Logger::Error("Engine> Scene '{}' registered without a setup; ignored", name);
        return;
    }
    setups_.insert_or_assign(std::move(name), std::move(setup));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return setups_.find(name) != setups_.end();
}

void SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        log::Logger::Error("Engine> Scene '{}' is not registered; load ignored", name);
        return;
    }
    requests_.push_back(SceneRequest{SceneRequest::Kind::Load, std::move(name), mode, std::nullopt});
}

task::Task<> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        return task::Task<>::FromException(std::make_exception_ptr(
            std::invalid_argument(fmt::format("scene '{}' is not registered", name))));
    }
    task::TaskCompletionSource<> completion;
    // The request's copy and the returned task belong to the same completion: Load settles it, or
    // Shutdown cancels it if the load is still waiting.
    requests_.push_back(SceneRequest{SceneRequest::Kind::Load, std::move(name), mode, completion});
    return completion.Task();
}

void SceneManager::UnloadScene(std::string name) {
    if (name == kPersistentSceneName) {
        log::Logger::Error("Engine> The scene of objects kept across loads cannot be unloaded");
        return;
    }
    requests_.push_back(
        SceneRequest{SceneRequest::Kind::Unload, std::move(name), LoadSceneMode::Single, std::nullopt});
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = GetScene(name);
    if (scene == nullptr) {
        return false;
    }
    active_ = scene;
    return true;
}

Scene* SceneManager::GetScene(std::string_view name) const {
    for (const auto& scene : loaded_) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    scenes.reserve(loaded_.size());
    for (const auto& scene : loaded_) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

reactive::Observable<SceneLoadedEvent> SceneManager::SceneLoadedStream() const {
    return loadedSubject_.AsObservable();
}

reactive::Observable<std::string> SceneManager::SceneUnloadedStream() const {
    return unloadedSubject_.AsObservable();
}

void SceneManager::Destroy(GameObject& object) {
    object.MarkDestroyRequested();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.IsDestroyed()) {
        log::Logger::Warning("Engine> '{}' is destroyed and cannot be kept across loads", object.Name());
        return;
    }
    GameObject* root = &object;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    if (root->scene_ != persistent_.get()) {
        MoveHierarchy(*root, *persistent_);
    }
}

GameObject* SceneManager::Find(std::string_view nameOrPath) const {
    const auto search = [&](const Scene& scene) { return scene.Find(nameOrPath, true); };
    for (const auto& scene : loaded_) {
        if (GameObject* found = search(*scene)) {
            return found;
        }
    }
    return search(*persistent_);
}

bool SceneManager::HasPendingChanges() const {
    return !destroyQueue_.empty() || !requests_.empty();
}

void SceneManager::Register(Behaviour& behaviour) {
    behaviours_.push_back(&behaviour);
}

void SceneManager::MoveHierarchy(GameObject& root, Scene& target) {
    std::vector<GameObject*> hierarchy;
    root.CollectSubtree(hierarchy);
    for (GameObject* object : hierarchy) {
        if (object->scene_ == &target) {
            continue;
        }
        if (auto held = object->scene_->Release(*object)) {
            target.Adopt(std::move(held));
        }
    }
}

bool SceneManager::IsEligible(const Behaviour& behaviour) {
    const GameObject& owner = behaviour.Owner();
    // Asked right before each Start, Update and LateUpdate, so an object destroyed or deactivated
    // by an earlier behaviour gets no more of these calls in the same pass.
    return behaviour.IsAwake() && !owner.destroyRequested_ && owner.activeInHierarchy_;
}

// Index loops over the count at the start of the pass: behaviours added meanwhile wait for the
// next frame, and nothing is removed from the list before the end of the frame.
void SceneManager::RunStartAndUpdate() {
    const BusyScope busy(busy_);
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched by index each time, as a callback that registers a behaviour may make the vector
        // reallocate.
        Behaviour& behaviour = *behaviours_[i];
        if (!behaviour.IsStarted() && IsEligible(behaviour)) {
            behaviour.Invoke(BehaviourCallback::Start);
        }
    }
    // A second pass, so the starts of this frame come before its first Update. A behaviour that
    // becomes eligible during this pass waits for Start until the next frame.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour& behaviour = *behaviours_[i];
        if (behaviour.IsStarted() && IsEligible(behaviour)) {
            behaviour.Invoke(BehaviourCallback::Update);
        }
    }
}

void SceneManager::RunLateUpdate() {
    const BusyScope busy(busy_);
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour& behaviour = *behaviours_[i];
        if (behaviour.IsStarted() && IsEligible(behaviour)) {
            behaviour.Invoke(BehaviourCallback::LateUpdate);
        }
    }
}

void SceneManager::ApplyPendingChanges() {
    const BusyScope busy(busy_);
    DestroyPending();
    // Taken out first, so requests made by setups, OnDestroy or stream subscribers land in the
    // emptied requests_ and wait for the next call, and the loop does not walk a vector that
    // grows.
    auto requests = std::move(requests_);
    requests_.clear();
    for (auto& request : requests) {
        Apply(request);
    }
    DestroyPending();
}

void SceneManager::DestroyPending() {
    // Each round takes the whole queue; destroys requested by its OnDestroy calls fill a new one,
    // and the loop runs until none are left.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<std::shared_ptr<GameObject>> objects;
        objects.reserve(queue.size());
        for (const auto& entry : queue) {
            if (auto object = entry.lock(); object && !object->destroyed_) {
                objects.push_back(std::move(object));
            }
        }
        DestroyNow(std::move(objects));
    }
}

// Takes the list by value: its shared pointers keep the objects alive through the callbacks and
// the unlinking below, and callers can pass a scene's own objects_, which the last step shrinks.
void SceneManager::DestroyNow(std::vector<std::shared_ptr<GameObject>> objects) {
    std::sort(objects.begin(), objects.end(),
              [](const auto& a, const auto& b) { return a->creationIndex_ > b->creationIndex_; });
    // Creation indexes are unique within the manager, so duplicates are neighbours after the sort:
    // 3, 7, 3 becomes 7, 3, 3 and then 7, 3.
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());

    // The whole set counts as destroyed before the first OnDestroy, so none of it gets another
    // callback while the others are torn down.
    for (const auto& object : objects) {
        object->destroyRequested_ = true;
    }
    for (const auto& object : objects) {
        if (object->destroyed_) {
            continue;
        }
        // Counts down without going below zero: three components are visited as 2, 1, 0, and an
        // object with none skips the loop. A behaviour that is not awake gets no OnDestroy.
        for (std::size_t i = object->components_.size(); i-- > 0;) {
            Behaviour& component = *object->components_[i];
            if (component.IsAwake()) {
                component.Invoke(BehaviourCallback::OnDestroy);
            }
        }
        // Set before the cancellation and the stream, so whoever reacts to them already sees the
        // object as destroyed.
        object->destroyed_ = true;
        if (object->destroyCancellation_) {
            object->destroyCancellation_->Cancel();
        }
        object->destroySubject_.OnNext(reactive::Unit{});
        object->destroySubject_.OnCompleted();
        object->disposables_.Dispose();
    }

    // Must run while the batch still holds the objects, as it reads each behaviour's owner; a
    // pointer left behind would be used in the next frame's passes.
    std::erase_if(behaviours_, [](const Behaviour* behaviour) { return behaviour->Owner().destroyed_; });
    std::vector<Scene*> touched;
    for (const auto& object : objects) {
        if (GameObject* parent = object->parent_; parent != nullptr && !parent->destroyed_) {
            std::erase(parent->children_, object.get());
        }
        // Children that outlive the object become roots, and their active state is refreshed
        // without the parent.
        for (GameObject* child : object->children_) {
            if (!child->destroyed_) {
                child->parent_ = nullptr;
                child->RefreshActiveInHierarchy();
            }
        }
        object->parent_ = nullptr;
        object->children_.clear();
        if (std::find(touched.begin(), touched.end(), object->scene_) == touched.end()) {
            touched.push_back(object->scene_);
        }
    }
    // One sweep per scene rather than a search per object: unloading a big scene stays linear.
    // The objects themselves go when this batch lets go of them.
    for (Scene* scene : touched) {
        std::erase_if(scene->objects_,
                      [](const std::shared_ptr<GameObject>& object) { return object->destroyed_; });
    }
}

void SceneManager::Apply(SceneRequest& request) {
    if (request.kind == SceneRequest::Kind::Load) {
        Load(request);
        return;
    }
    if (Scene* scene = GetScene(request.name)) {
        Unload(*scene);
    } else {
        log::Logger::Warning("Engine> Scene '{}' is not loaded; unload ignored", request.name);
    }
}

void SceneManager::Load(SceneRequest& request) {
    // Only registered names are queued and names are never unregistered. Copied, as the setup or
    // an OnDestroy of the scenes unloaded first may register scenes.
    const SceneSetup setup = setups_.find(request.name)->second;
    if (request.mode == LoadSceneMode::Additive && GetScene(request.name) != nullptr) {
        log::Logger::Warning("Engine> Scene '{}' is already loaded; additive load ignored", request.name);
        if (request.completion) {
            request.completion->TrySetResult();
        }
        return;
    }
    if (request.mode == LoadSceneMode::Single) {
        // Newest scene first. Each Unload takes its scene out of loaded_, which ends the loop;
        // active_ is null by then.
        while (!loaded_.empty()) {
            Unload(*loaded_.back());
        }
    }
    // Listed before its setup runs, so the setup can already find the scene by name.
    loaded_.push_back(std::make_unique<Scene>(Scene::Key{}, *this, request.name));
    Scene& scene = *loaded_.back();
    if (request.mode == LoadSceneMode::Single || active_ == nullptr) {
        active_ = &scene;
    }
    try {
        setup(scene);
    } catch (...) {
        // A throwing setup is just logged: the scene stays loaded with the objects made so far,
        // the event goes out and the task completes.
        log::Logger::Exception(std::current_exception(),
                               fmt::format("Engine> Setting up scene '{}'", request.name));
    }
    loadedSubject_.OnNext(SceneLoadedEvent{request.name, request.mode});
    if (request.completion) {
        request.completion->TrySetResult();
    }
}

void SceneManager::Unload(Scene& scene) {
    // Objects made by an OnDestroy in this scene go with it, hence the loop.
    while (!scene.objects_.empty()) {
        DestroyNow(scene.objects_);
    }
    // Copied because erasing from loaded_ frees the scene, and the name is still needed for the
    // stream.
    const std::string name = scene.Name();
    const auto it =
        std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& held) { return held.get() == &scene; });
    if (active_ == &scene) {
        active_ = nullptr;
    }
    loaded_.erase(it);
    // The oldest remaining scene takes over: with A, B and C loaded in that order and A active,
    // unloading A makes B active.
    if (active_ == nullptr && !loaded_.empty()) {
        active_ = loaded_.front().get();
    }
    unloadedSubject_.OnNext(name);
}

void SceneManager::Shutdown() {
    // busy_ also covers Shutdown itself, so an OnDestroy that calls it during the teardown is
    // refused too.
    if (busy_) {
        log::Logger::Error(
            "Engine> Shutdown requested inside a frame; ignored (Application::Quit ends a run)");
        return;
    }
    const BusyScope busy(busy_);
    const auto cancelRequests = [this] {
        while (!requests_.empty()) {
            auto requests = std::move(requests_);
            requests_.clear();
            for (auto& request : requests) {
                if (request.completion) {
                    request.completion->TrySetCanceled();
                }
            }
        }
    };
    DestroyPending();
    cancelRequests();
    while (!loaded_.empty()) {
        Unload(*loaded_.back());
    }
    // Emptied after the loaded scenes, so their objects can still reach persistent ones in
    // OnDestroy; the scene itself remains for further use.
    while (!persistent_->objects_.empty()) {
        DestroyNow(persistent_->objects_);
    }
    DestroyPending();
    // Run a second time for loads that the teardown's own callbacks asked for, so their tasks do
    // not wait forever.
    cancelRequests();
}

}  // namespace tobrins::platform::engine
