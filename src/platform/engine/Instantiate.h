#pragma once

#include <type_traits>

#include "platform/engine/GameObject.h"

namespace tobrins::platform::engine {

class Scene;

// Copies of objects: the object with its whole subtree (children that are being destroyed left
// out), their names, active flags, local transforms and render layers, and every behaviour that
// opts in through Behaviour::Clone. The copy is built completely before any of its behaviours gets
// Awake (see AwakeDeferral); Start follows in the next frame as for any new behaviour.
//
// Copying an object that is being destroyed, or under a parent that is, logs an error and gives
// nullptr.

// A new root of the original's scene, with the original's world placement.
GameObject* Instantiate(const GameObject& original);
// A new root of the scene, with the original's world placement.
GameObject* Instantiate(const GameObject& original, Scene& scene);
// The last child of parent. By default the copy keeps the original's local values, placed
// relative to its new parent; with worldPositionStays it keeps the original's world placement.
GameObject* Instantiate(const GameObject& original, GameObject& parent, bool worldPositionStays = false);

// Copies the behaviour's object and returns the copy's counterpart of the behaviour, or nullptr
// when the copy failed or the behaviour cannot be copied.
template <typename T>
requires std::is_base_of_v<Behaviour, T> T* Instantiate(const T& original, GameObject& parent,
                                                        bool worldPositionStays = false);

namespace detail {
// The copy's counterpart of a behaviour of the original tree.
Behaviour* InstantiateFor(const Behaviour& original, GameObject& parent, bool worldPositionStays);
}  // namespace detail

template <typename T>
requires std::is_base_of_v<Behaviour, T> T* Instantiate(const T& original, GameObject& parent,
                                                        bool worldPositionStays) {
    return dynamic_cast<T*>(detail::InstantiateFor(original, parent, worldPositionStays));
}

}  // namespace tobrins::platform::engine
