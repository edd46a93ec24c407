/*
 * Implements the object tree: activation, parenting, child lookup, attaching behaviours and
 * marking for destruction. Parent and child links are raw pointers, and each object caches whether
 * it is active in the hierarchy, so SetActive and SetParent refresh that cache down the subtree
 * before they ask for Awake. RequestAwake either wakes the subtree at once or queues the object
 * while an AwakeDeferral lives. Destruction is only flagged and queued here. Callbacks can change
 * the tree while it is being walked, which is why the walks that invoke them use indices and
 * recheck state.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::engine {

GameObject::GameObject(Key, Scene& scene, std::string name, std::uint64_t creationIndex)
    : name_(std::move(name)), scene_(&scene), creationIndex_(creationIndex) {
    transform_.owner_ = this;
}

GameObject::~GameObject() = default;

SceneManager& GameObject::Manager() const {
    return scene_->Manager();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    // Those awake before come back with OnEnable; the rest get their first Awake now.
    std::vector<std::weak_ptr<GameObject>> returning;
    // Under an inactive parent, SetActive(true) changes only the object's own flag, so nothing is
    // collected and no callback runs. When this object does become active, its whole subtree was
    // inactive before, so every object visited is newly active.
    if (!wasActive && activeInHierarchy_) {
        VisitSubtree(false, [&returning](const GameObject& object) {
            // Weak handles, because the callbacks below may cause an object to go away before its
            // turn.
            returning.push_back(const_cast<GameObject&>(object).weak_from_this());
            return true;
        });
    }
    // Taken before RequestAwake, which sets the awake flags; a later snapshot would give
    // first-time behaviours OnEnable on top of Awake. The stored pointers are only compared, never
    // dereferenced.
    std::vector<std::vector<const Behaviour*>> awakeBefore;
    awakeBefore.reserve(returning.size());
    for (const auto& weak : returning) {
        std::vector<const Behaviour*> awake;
        if (const auto object = weak.lock()) {
            for (const auto& component : object->components_) {
                if (component->IsAwake()) {
                    awake.push_back(component.get());
                }
            }
        }
        awakeBefore.push_back(std::move(awake));
    }
    RequestAwake();
    for (std::size_t i = 0; i < returning.size(); ++i) {
        const auto object = returning[i].lock();
        if (object == nullptr) {
            continue;
        }
        // Index loops: an OnEnable may add behaviours; only those awake before are called.
        for (std::size_t c = 0; c < object->components_.size(); ++c) {
            Behaviour& component = *object->components_[c];
            const auto& awake = awakeBefore[i];
            // Rechecked for each behaviour, since an earlier callback may have deactivated or
            // destroyed the object.
            if (object->activeInHierarchy_ && !object->destroyRequested_ &&
                std::find(awake.begin(), awake.end(), &component) != awake.end()) {
                component.Invoke(BehaviourCallback::OnEnable);
            }
        }
    }
}

void GameObject::RequestAwake() {
    if (!activeInHierarchy_ || destroyRequested_) {
        return;
    }
    SceneManager& manager = Manager();
    if (manager.awakeDeferrals_ > 0) {
        // The last deferral to end calls RequestAwake again, so the active and destroyed checks
        // are repeated at that point.
        manager.deferredAwake_.push_back(weak_from_this());
        return;
    }
    AwakeSubtree();
}

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so the parent must be up to date first; the recursion goes
    // top down for that reason.
    activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    for (GameObject* child : children_) {
        child->RefreshActiveInHierarchy();
    }
}

void GameObject::AwakeSubtree() {
    if (!activeInHierarchy_ || destroyRequested_) {
        return;
    }
    // Index loops: an Awake may add behaviours or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The reference survives an Awake that adds behaviours: the vector may reallocate, but it
        // holds unique_ptrs and the behaviour itself does not move.
        Behaviour& component = *components_[i];
        if (!component.IsAwake() && activeInHierarchy_ && !destroyRequested_) {
            component.Invoke(BehaviourCallback::Awake);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->AwakeSubtree();
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr) {
        // Starting at the new parent itself also catches an object being made its own child. Both
        // refusals come before any change, so a refused call leaves the tree as it was.
        for (const GameObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent_) {
            if (ancestor == this) {
                log::Logger::Error("Engine> '{}' cannot become a child of its own descendant '{}'", name_,
                                   parent->name_);
                return;
            }
        }
        // An object already marked for destruction is let through, which CreateChild relies on.
        if (parent->destroyRequested_ && !destroyRequested_) {
            log::Logger::Error("Engine> '{}' cannot become a child of the destroyed object '{}'", name_,
                               parent->name_);
            return;
        }
    }
    // Read while the old parent is still linked; after the switch these would describe the
    // placement under the new parent.
    const Vector3 position = transform_.Position();
    const Matrix4x4 rotation = transform_.RotationMatrix();
    const Vector3 scale = transform_.LossyScale();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
        if (parent->scene_ != scene_) {
            Manager().MoveHierarchy(*this, *parent->scene_);
        }
    }
    if (worldPositionStays) {
        transform_.SetWorldPlacement(position, rotation, scale);
    }
    // RequestAwake tests the refreshed flag, so this order matters. Moving under an active parent
    // can bring a first Awake, but OnEnable comes only from SetActive.
    RefreshActiveInHierarchy();
    RequestAwake();
}

GameObject& GameObject::CreateChild(std::string name) {
    GameObject& child = scene_->CreateGameObject(std::move(name));
    // Has to precede SetParent, which refuses to put a live object under a destroyed one.
    if (destroyRequested_) {
        // A child of a dying object dies with it.
        child.MarkDestroyRequested();
    }
    child.SetParent(this, false);
    return child;
}

std::size_t GameObject::SiblingIndex() const {
    if (parent_ == nullptr) {
        const auto roots = scene_->RootObjects();
        return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), this) - roots.begin());
    }
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts positions after the object was taken out. With A, B, C, moving A to 1 gives
    // B, A, C; moving it to 9 is clamped to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void GameObject::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(parent_->children_.size());
    }
}

namespace {

// Shared by the const and mutable FindChild; Object is GameObject or const GameObject.
template <typename Object>
Object* FindPath(Object& from, std::string_view path) {
    if (path.empty()) {
        return &from;
    }
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // For "A/" the slash is at 1 and the rest is empty. Without this check the recursion would
    // treat that rest as the empty path and return A.
    if (step.empty() || (slash != std::string_view::npos && rest.empty())) {
        return nullptr;
    }
    for (GameObject* child : from.Children()) {
        if (child->IsDestroyed() || child->Name() != step) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        if (Object* found = FindPath<Object>(*child, rest)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::FindChild(std::string_view path) {
    return FindPath<GameObject>(*this, path);
}

const GameObject* GameObject::FindChild(std::string_view path) const {
    return FindPath<const GameObject>(*this, path);
}

void GameObject::SetRenderLayerRecursively(const std::string& layer) {
    renderLayer_ = layer;
    for (GameObject* child : children_) {
        child->SetRenderLayerRecursively(layer);
    }
}

task::CancellationToken GameObject::GetCancellationTokenOnDestroy() {
    if (!destroyCancellation_) {
        destroyCancellation_.emplace();
        // The source is created on first request, so one first asked for after destruction has to
        // be canceled here. An object merely queued for destruction still hands out a live token.
        if (destroyed_) {
            destroyCancellation_->Cancel();
        }
    }
    return destroyCancellation_->Token();
}

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
    Behaviour& attached = *component;
    // The owner is set before Awake can run, as Awake may use the transform or other members that
    // go through it.
    attached.owner_ = this;
    components_.push_back(std::move(component));
    SceneManager& manager = Manager();
    manager.Register(attached);
    if (activeInHierarchy_ && !destroyRequested_) {
        if (manager.awakeDeferrals_ > 0) {
            // Adding three behaviours during a build queues the object three times; that is
            // harmless to the wake-up, which skips behaviours already awake.
            manager.deferredAwake_.push_back(weak_from_this());
        } else {
            attached.Invoke(BehaviourCallback::Awake);
        }
    }
}

void GameObject::MarkDestroyRequested() {
    if (!destroyRequested_) {
        destroyRequested_ = true;
        Manager().destroyQueue_.push_back(weak_from_this());
    }
    // Children are walked even if this object was marked earlier, so ones added since are reached
    // too. The flag keeps each object from being queued twice.
    for (GameObject* child : children_) {
        child->MarkDestroyRequested();
    }
}

void GameObject::CollectSubtree(std::vector<GameObject*>& into) {
    // Parents come before their children, and unlike VisitSubtree this includes inactive objects
    // and those marked for destruction.
    into.push_back(this);
    for (GameObject* child : children_) {
        child->CollectSubtree(into);
    }
}

reactive::Observable<reactive::Unit> GameObject::OnDestroyAsObservable() const {
    return destroySubject_.AsObservable();
}

void Destroy(GameObject& object) {
    object.GetScene().Manager().Destroy(object);
}

void DontDestroyOnLoad(GameObject& object) {
    object.GetScene().Manager().DontDestroyOnLoad(object);
}

}  // namespace tobrins::platform::engine
