/*
 * Keeps a scene's objects in one flat list, children beside their parents, and answers lookups by
 * scanning it in joining order. SceneManager sweeps destroyed objects out of the same list. It
 * moves an object between scenes by pairing Release with Adopt.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace tobrins::platform::engine {

Scene::Scene(Key, SceneManager& manager, std::string name) : manager_(manager), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name) {
    // The index comes from the manager's counter, shared by all its scenes, and later decides the
    // destruction order.
    auto object =
        std::make_shared<GameObject>(GameObject::Key{}, *this, std::move(name), manager_.NextCreationIndex());
    // Taken before the move empties the pointer; the object itself stays put when objects_ grows.
    GameObject& created = *object;
    objects_.push_back(std::move(object));
    return created;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

GameObject* Scene::Find(std::string_view nameOrPath, bool activeOnly) const {
    const bool rootsOnly = nameOrPath.starts_with('/');
    if (rootsOnly) {
        nameOrPath.remove_prefix(1);
    }
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    // Rejects "", "/", "Panel/" and "//Panel", which leave an empty first name or nothing after
    // the slash.
    if (first.empty() || (slash != std::string_view::npos && rest.empty())) {
        return nullptr;
    }
    for (const auto& object : objects_) {
        if (object->IsDestroyed() || object->Name() != first || (rootsOnly && object->Parent() != nullptr)) {
            continue;
        }
        GameObject* found = object.get();
        // A miss moves on to the next object of that name: with two "Panel" objects where just the
        // second has "Button", "Panel/Button" finds the second's.
        if (slash != std::string_view::npos) {
            found = found->FindChild(rest);
        }
        if (found != nullptr && (!activeOnly || found->ActiveInHierarchy())) {
            return found;
        }
    }
    return nullptr;
}

void Scene::Adopt(std::shared_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

// Hands ownership to the caller, or nullptr when this scene does not hold the object; scene_ keeps
// its old value until Adopt.
std::shared_ptr<GameObject> Scene::Release(GameObject& object) {
    const auto it =
        std::find_if(objects_.begin(), objects_.end(),
                     [&](const std::shared_ptr<GameObject>& held) { return held.get() == &object; });
    if (it == objects_.end()) {
        return nullptr;
    }
    auto released = std::move(*it);
    objects_.erase(it);
    return released;
}

}  // namespace tobrins::platform::engine
