#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::engine {

GameObject::GameObject(Key, Scene& scene, std::string name, std::uint64_t creationIndex)
    : name_(std::move(name)), scene_(&scene), creationIndex_(creationIndex) {}

GameObject::~GameObject() = default;

SceneManager& GameObject::Manager() const {
    return scene_->Manager();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    AwakeSubtree();
}

void GameObject::RefreshActiveInHierarchy() {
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
        Behaviour& component = *components_[i];
        if (!component.IsAwake() && activeInHierarchy_ && !destroyRequested_) {
            component.Invoke(BehaviourCallback::Awake);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->AwakeSubtree();
    }
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr) {
        for (const GameObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent_) {
            if (ancestor == this) {
                log::Logger::Error("Engine> '{}' cannot become a child of its own descendant '{}'", name_,
                                   parent->name_);
                return;
            }
        }
        if (parent->destroyRequested_ && !destroyRequested_) {
            log::Logger::Error("Engine> '{}' cannot become a child of the destroyed object '{}'", name_,
                               parent->name_);
            return;
        }
    }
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
    RefreshActiveInHierarchy();
    AwakeSubtree();
}

GameObject& GameObject::CreateChild(std::string name) {
    GameObject& child = scene_->CreateGameObject(std::move(name));
    if (destroyRequested_) {
        // A child of a dying object dies with it.
        child.MarkDestroyRequested();
    }
    child.SetParent(this);
    return child;
}

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
    Behaviour& attached = *component;
    attached.owner_ = this;
    components_.push_back(std::move(component));
    Manager().Register(attached);
    if (activeInHierarchy_ && !destroyRequested_) {
        attached.Invoke(BehaviourCallback::Awake);
    }
}

void GameObject::MarkDestroyRequested() {
    if (!destroyRequested_) {
        destroyRequested_ = true;
        Manager().destroyQueue_.push_back(weak_from_this());
    }
    for (GameObject* child : children_) {
        child->MarkDestroyRequested();
    }
}

void GameObject::CollectSubtree(std::vector<GameObject*>& into) {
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
