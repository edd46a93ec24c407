#pragma once

#include <memory>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace tobrins::platform::ui {

// A reference to a component on another object that notices when that object is gone, so a
// widget pointing at its fill, its caption or its scroll content never follows a dangling
// pointer. Empty once the object was destroyed.
template <typename T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) { Reset(component); }  // NOLINT: implicit on purpose, like a pointer

    void Reset(T* component = nullptr) {
        component_ = component;
        owner_ = component != nullptr ? component->Owner().Weak() : std::weak_ptr<engine::GameObject>{};
    }

    // nullptr when unset or when the object was destroyed (also while it waits for the end of
    // the frame to go away).
    T* Get() const {
        if (component_ == nullptr) {
            return nullptr;
        }
        const auto owner = owner_.lock();
        if (owner == nullptr || owner->IsDestroyed()) {
            return nullptr;
        }
        return component_;
    }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

    // For a copied widget: a component of the copied tree becomes its copy, anything else stays.
    void Remap(const engine::CloneMap& map) {
        const auto owner = owner_.lock();
        Reset(owner != nullptr ? map.Map(component_) : nullptr);
    }

private:
    T* component_ = nullptr;
    std::weak_ptr<engine::GameObject> owner_;
};

// The same for an object held by a weak handle.
inline std::weak_ptr<engine::GameObject> RemapObject(const std::weak_ptr<engine::GameObject>& object,
                                                     const engine::CloneMap& map) {
    const auto original = object.lock();
    engine::GameObject* copy = original != nullptr ? map.Map(original.get()) : nullptr;
    return copy != nullptr ? copy->Weak() : std::weak_ptr<engine::GameObject>{};
}

}  // namespace tobrins::platform::ui
