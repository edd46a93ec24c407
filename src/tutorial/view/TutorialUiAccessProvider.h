#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"

namespace tobrins::ui {
class UIProvider;
}

namespace tobrins::tutorial {

// Finds the UI objects the tutorial names by their TutorialId marker, under the window root, the
// popup roots over and under the resource bar, the bottom panel root, the tutorial view and the
// resource root, in that order. Found objects are cached; the roots are walked again only for an
// id that is unknown or whose object was destroyed.
class TutorialUiAccessProvider {
public:
    explicit TutorialUiAccessProvider(const ui::UIProvider& uiProvider);
    // The roots in search order; a missing root is skipped.
    explicit TutorialUiAccessProvider(const std::vector<platform::engine::GameObject*>& roots);

    // An empty id throws std::invalid_argument, an id that no object under the roots carries
    // TutorialError; both messages begin "Tutorial error. ".
    platform::engine::GameObject& GetSceneObject(const std::string& id);

    // The T on the object of that id, or nullptr when it has none.
    template <typename T>
    T* GetComponent(const std::string& id) {
        return GetSceneObject(id).GetComponent<T>();
    }

private:
    platform::engine::GameObject* Cached(const std::string& id) const;
    void Rebuild();

    std::unordered_map<std::string, std::weak_ptr<platform::engine::GameObject>> cache_;
    std::vector<std::weak_ptr<platform::engine::GameObject>> roots_;
};

}  // namespace tobrins::tutorial
