#pragma once

#include <type_traits>
#include <unordered_map>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {

class GameObject;

// From the objects and behaviours of a copied tree to their copies, handed to Behaviour::OnCloned
// so a copy can point into its own tree rather than into the original's.
class CloneMap {
public:
    // The copy of an object or behaviour of the copied tree. Anything outside the tree maps to
    // itself (a copy keeps pointing at shared things), nullptr to nullptr, and a behaviour that
    // could not be copied to nullptr.
    template <typename T>
    T* Map(T* original) const {
        if (original == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
            const auto it = objects_.find(original);
            return it == objects_.end() ? original : it->second;
        } else {
            static_assert(std::is_base_of_v<Behaviour, std::remove_const_t<T>>,
                          "only objects and behaviours are mapped");
            if (objects_.find(&original->Owner()) == objects_.end()) {
                return original;
            }
            const auto it = behaviours_.find(original);
            return it == behaviours_.end() ? nullptr : dynamic_cast<T*>(it->second);
        }
    }

private:
    friend class ObjectCloner;

    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Behaviour*, Behaviour*> behaviours_;
};

}  // namespace tobrins::platform::engine
