#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::engine {

class Scene;
class SceneManager;

// An object of a scene: a name, an active flag, a transform, behaviours, and optionally a parent
// and children. Objects are created through Scene::CreateGameObject or CreateChild and owned by
// their scene; hold a Weak() handle to notice that an object is gone.
//
// An object is active in the hierarchy when it and all its ancestors are active; only then do its
// behaviours get callbacks. A child always lives in its parent's scene: giving an object a parent
// of another scene moves it (with its children) to that scene.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Only scenes create objects; the key keeps the constructor usable by make_shared.
    class Key {
        Key() = default;
        friend class Scene;
    };

    GameObject(Key, Scene& scene, std::string name, std::uint64_t creationIndex);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Behaviours of objects that become active in the hierarchy and were never awake get Awake now.
    void SetActive(bool active);

    Scene& GetScene() const { return *scene_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    // nullptr makes the object a root of its scene. Refused (with an error line) when it would
    // make a cycle or when the new parent is destroyed.
    void SetParent(GameObject* parent);
    // A new object under this one, in this object's scene.
    GameObject& CreateChild(std::string name);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // Adds a behaviour; it gets Awake at once when this object is active in the hierarchy.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>, "components are behaviours");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The first behaviour of type T (or derived from it), or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    std::size_t ComponentCount() const { return components_.size(); }

    // True from the moment Destroy is called on this object or an ancestor; the object itself goes
    // away at the end of the frame.
    bool IsDestroyed() const { return destroyRequested_; }

    // Emits once and completes when the object is destroyed, after its behaviours' OnDestroy.
    // Subscribing once the object is being torn down yields only the completion.
    reactive::Observable<reactive::Unit> OnDestroyAsObservable() const;

    // Subscriptions tied to the object's life: disposed when it is destroyed, right after the
    // destroy stream fired. `stream.Subscribe(..).AddTo(object)` reads as one chain.
    reactive::CompositeDisposable& Disposables() { return disposables_; }

    std::weak_ptr<GameObject> Weak() { return weak_from_this(); }

    // The order objects were created in, across every scene; unloading follows it backwards.
    std::uint64_t CreationIndex() const { return creationIndex_; }

private:
    friend class SceneManager;
    friend class Scene;

    void Attach(std::unique_ptr<Behaviour> component);
    void RefreshActiveInHierarchy();
    void AwakeSubtree();
    void MarkDestroyRequested();
    void CollectSubtree(std::vector<GameObject*>& into);

    SceneManager& Manager() const;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    std::uint64_t creationIndex_;
    reactive::Subject<reactive::Unit> destroySubject_;
    reactive::CompositeDisposable disposables_;
};

// Destroys the object and its children at the end of the frame (see SceneManager::Destroy).
void Destroy(GameObject& object);
// Keeps the object's whole hierarchy across scene loads (see SceneManager::DontDestroyOnLoad).
void DontDestroyOnLoad(GameObject& object);

}  // namespace tobrins::platform::engine
