/*
 * Keeps weak handles to the objects a step opens and tells whether an object is one of them or
 * lies below one. Adding does not look for duplicates and removing erases a single entry, so an
 * object added twice stays open after one removal. The lookup does not read IsInputLimited; that
 * is left to the caller.
 */
#include "tutorial/view/InputBlockerState.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace tobrins::tutorial {

void InputBlockerState::Add(platform::engine::GameObject& object) {
    InteractableObjects.push_back(object.Weak());
}

void InputBlockerState::Remove(const platform::engine::GameObject& object) {
    const auto found = std::find_if(InteractableObjects.begin(), InteractableObjects.end(),
                                    [&object](const std::weak_ptr<platform::engine::GameObject>& listed) {
                                        // A handle whose object is gone locks to null and cannot
                                        // match here; RemoveEntry covers that case.
                                        return listed.lock().get() == &object;
                                    });
    if (found != InteractableObjects.end()) {
        InteractableObjects.erase(found);
    }
}

void InputBlockerState::RemoveEntry(const std::weak_ptr<platform::engine::GameObject>& entry) {
    const auto found = std::find_if(InteractableObjects.begin(), InteractableObjects.end(),
                                    [&entry](const std::weak_ptr<platform::engine::GameObject>& listed) {
                                        // Handles count as equal when neither orders before the
                                        // other, which compares ownership and so still works after
                                        // the object has expired.
                                        return !listed.owner_before(entry) && !entry.owner_before(listed);
                                    });
    if (found != InteractableObjects.end()) {
        InteractableObjects.erase(found);
    }
}

bool InputBlockerState::IsInteractable(const platform::engine::GameObject* object) const {
    if (object == nullptr) {
        return true;
    }
    for (const std::weak_ptr<platform::engine::GameObject>& listed : InteractableObjects) {
        const std::shared_ptr<platform::engine::GameObject> root = listed.lock();
        if (root == nullptr) {
            // Expired entries stay listed until removed, but open nothing.
            continue;
        }
        for (const platform::engine::GameObject* walk = object; walk != nullptr; walk = walk->Parent()) {
            if (walk == root.get()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace tobrins::tutorial
