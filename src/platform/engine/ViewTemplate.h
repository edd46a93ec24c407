#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::engine {

class Scene;

// A view template: the recipe that stands where an authored prefab would. Its build function
// gets a fresh root object, named after the template's key, and gives it its children,
// behaviours and placement in C++; every instance is built anew, so instances share nothing.
// The whole tree is built before any of its behaviours gets Awake (see AwakeDeferral).
//
// Templates are cheap handles: copies share the build function. A default-constructed template
// is empty, the stand-in for a template field left unset; instantiating it logs an error and
// gives nullptr, as does a build function that throws (its partial tree is destroyed).
class ViewTemplate {
public:
    using Build = std::function<void(GameObject& root)>;

    ViewTemplate() = default;
    ViewTemplate(std::string key, Build build);

    const std::string& Key() const { return key_; }
    bool IsEmpty() const { return build_ == nullptr; }

    // A new instance as the last child of parent, at the parent's origin unless the build places
    // it; or as a new root of the scene.
    GameObject* Instantiate(GameObject& parent) const;
    GameObject* Instantiate(Scene& scene) const;

    // The instance's T on its root. An instance without one is logged and destroyed: nullptr.
    template <typename T>
    T* InstantiateAs(GameObject& parent) const {
        return RootComponent<T>(Instantiate(parent));
    }
    template <typename T>
    T* InstantiateAs(Scene& scene) const {
        return RootComponent<T>(Instantiate(scene));
    }

private:
    GameObject* Make(Scene& scene, GameObject* parent) const;

    template <typename T>
    T* RootComponent(GameObject* instance) const {
        if (instance == nullptr) {
            return nullptr;
        }
        if (T* component = instance->GetComponent<T>()) {
            return component;
        }
        log::Logger::Error("Engine> View template '{}' has no {} on its root; instance destroyed", key_,
                           TypeNameOf(typeid(T)));
        Destroy(*instance);
        return nullptr;
    }

    std::string key_;
    std::shared_ptr<const Build> build_;
};

}  // namespace tobrins::platform::engine
