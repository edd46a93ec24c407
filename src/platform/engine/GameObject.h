#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenSource.h"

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
//
// Children are ordered; the order is the drawing order of views (later siblings on top) and the
// order every search below walks. Searches skip objects that are being destroyed.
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
    // make a cycle or when the new parent is destroyed. With worldPositionStays the local values
    // are recomputed so that the world position, rotation and scale stay as they were; without
    // it the local values are kept and the object moves with its new parent. The object becomes
    // its new parent's last child.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // A new object under this one, in this object's scene, at the parent's origin.
    GameObject& CreateChild(std::string name);

    // The place among the parent's children; for a root, among its scene's roots.
    std::size_t SiblingIndex() const;
    // Moves the object among its parent's children; an index past the end makes it the last.
    // Roots keep their place in the scene.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The descendant at a path of child names separated by '/', e.g. "Panel/Button/Label". Each
    // step takes the children in order and backtracks, so a later sibling of the same name is
    // tried when the first one lacks the rest of the path. The empty path is this object; a path
    // with an empty step ("A//B", "/A", "A/") finds nothing. Inactive children are found too.
    GameObject* FindChild(std::string_view path);
    const GameObject* FindChild(std::string_view path) const;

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

    // Every behaviour of type T (or derived from it), in the order they were added.
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    // The first T on this object or a descendant, depth first in child order. Objects inactive in
    // the hierarchy are searched only when includeInactive is set.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    // Every T on this object and its descendants, depth first in child order.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            for (T* match : object.GetComponents<T>()) {
                found.push_back(match);
            }
            return true;
        });
        return found;
    }

    std::size_t ComponentCount() const { return components_.size(); }

    // The layer the object is drawn in, by name ("Default" unless set); a camera draws the layers
    // it is given. Copies made by Instantiate keep it.
    const std::string& RenderLayer() const { return renderLayer_; }
    void SetRenderLayer(std::string layer) { renderLayer_ = std::move(layer); }
    // This object and every descendant.
    void SetRenderLayerRecursively(const std::string& layer);

    // True from the moment Destroy is called on this object or an ancestor; the object itself goes
    // away at the end of the frame.
    bool IsDestroyed() const { return destroyRequested_; }

    // Emits once and completes when the object is destroyed, after its behaviours' OnDestroy.
    // Subscribing once the object is being torn down yields only the completion.
    reactive::Observable<reactive::Unit> OnDestroyAsObservable() const;

    // Canceled when the object is destroyed, after its behaviours' OnDestroy and before the destroy
    // stream. Asked for once the object is gone, it comes already canceled.
    task::CancellationToken GetCancellationTokenOnDestroy();

    // Subscriptions tied to the object's life: disposed when it is destroyed, right after the
    // destroy stream fired. `stream.Subscribe(..).AddTo(object)` reads as one chain.
    reactive::CompositeDisposable& Disposables() { return disposables_; }

    std::weak_ptr<GameObject> Weak() { return weak_from_this(); }

    // The order objects were created in, across every scene; unloading follows it backwards.
    std::uint64_t CreationIndex() const { return creationIndex_; }

private:
    friend class SceneManager;
    friend class Scene;
    friend class ObjectCloner;
    friend class AwakeDeferral;

    void Attach(std::unique_ptr<Behaviour> component);
    void RefreshActiveInHierarchy();
    // Awake for the subtree now, or once the build under way ends (see AwakeDeferral).
    void RequestAwake();
    void AwakeSubtree();
    // Calls visit(object) depth first while it returns true.
    template <typename Visit>
    bool VisitSubtree(bool includeInactive, Visit&& visit) const {
        if (destroyRequested_ || (!includeInactive && !activeInHierarchy_)) {
            return true;
        }
        if (!visit(*this)) {
            return false;
        }
        for (const GameObject* child : children_) {
            if (!child->VisitSubtree(includeInactive, visit)) {
                return false;
            }
        }
        return true;
    }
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
    std::string renderLayer_ = "Default";
    std::vector<std::unique_ptr<Behaviour>> components_;
    std::optional<task::CancellationTokenSource> destroyCancellation_;
    std::uint64_t creationIndex_;
    reactive::Subject<reactive::Unit> destroySubject_;
    reactive::CompositeDisposable disposables_;
};

// Destroys the object and its children at the end of the frame (see SceneManager::Destroy).
void Destroy(GameObject& object);
// Keeps the object's whole hierarchy across scene loads (see SceneManager::DontDestroyOnLoad).
void DontDestroyOnLoad(GameObject& object);

}  // namespace tobrins::platform::engine
