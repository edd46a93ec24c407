#pragma once

#include <memory>
#include <vector>

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::tutorial {

// What a tutorial step lets the player touch in the UI. While IsInputLimited is set, UI touches
// reach only the interactable objects and everything below them. The list may hold an object more
// than once: each activity that grants access adds it and removes its own occurrence.
struct InputBlockerState {
    bool IsInputLimited = false;
    std::vector<std::weak_ptr<platform::engine::GameObject>> InteractableObjects;

    void Add(platform::engine::GameObject& object);
    // One occurrence; nothing when the object is not listed.
    void Remove(const platform::engine::GameObject& object);
    // One occurrence of the entry that handle made, also after its object is gone.
    void RemoveEntry(const std::weak_ptr<platform::engine::GameObject>& entry);

    // The object is missing, or it is or lies below a listed object that still exists.
    bool IsInteractable(const platform::engine::GameObject* object) const;
};

}  // namespace tobrins::tutorial
