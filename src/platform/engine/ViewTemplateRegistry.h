#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ViewTemplate.h"

namespace tobrins::platform::engine {

class GameObject;
class Scene;

// The view templates of one content set (a game mode has its own), by key. A lookup of a key
// that has no template is a run-time condition, not a crash: it logs an error naming the key and
// the keys there are, and gives an empty template, so instantiating through it gives nullptr.
class ViewTemplateRegistry {
public:
    // Registering a key again replaces its template, with a warning; an empty build function is
    // refused with an error line.
    void Register(std::string key, ViewTemplate::Build build);
    bool Contains(std::string_view key) const;
    // In key order.
    std::vector<std::string> Keys() const;

    ViewTemplate Find(std::string_view key) const;

    GameObject* Instantiate(std::string_view key, GameObject& parent) const {
        return Find(key).Instantiate(parent);
    }
    GameObject* Instantiate(std::string_view key, Scene& scene) const { return Find(key).Instantiate(scene); }
    template <typename T>
    T* InstantiateAs(std::string_view key, GameObject& parent) const {
        return Find(key).template InstantiateAs<T>(parent);
    }

private:
    std::map<std::string, ViewTemplate, std::less<>> templates_;
};

}  // namespace tobrins::platform::engine
