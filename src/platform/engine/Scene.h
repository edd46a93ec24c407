#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tobrins::platform::engine {

class GameObject;
class SceneManager;

// A loaded scene and the objects it owns. Scenes are made by the SceneManager when loaded and
// discarded when unloaded; a Scene reference is valid while the scene stays loaded.
class Scene {
public:
    // Only the scene manager makes scenes; the key keeps the constructor public for make_unique.
    class Key {
        Key() = default;
        friend class SceneManager;
    };

    Scene(Key, SceneManager& manager, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    SceneManager& Manager() const { return manager_; }

    // A new root object of this scene.
    GameObject& CreateGameObject(std::string name);

    // The objects without a parent, in the order they joined the scene.
    std::vector<GameObject*> RootObjects() const;
    // Every object of the scene, children included; destroyed ones stay counted until the frame ends.
    std::size_t ObjectCount() const { return objects_.size(); }
    // The first object (in creation order) with the name that is not destroyed, or nullptr.
    // A name with '/' is a path: "Panel/Button" is the first "Panel" that has a child path
    // "Button" (see GameObject::FindChild); a leading '/' asks for a root, "/Canvas/Panel".
    // activeOnly skips objects that are not active in the hierarchy.
    GameObject* Find(std::string_view nameOrPath, bool activeOnly = false) const;

private:
    friend class SceneManager;
    friend class GameObject;

    void Adopt(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> Release(GameObject& object);

    SceneManager& manager_;
    std::string name_;
    std::vector<std::shared_ptr<GameObject>> objects_;
};

}  // namespace tobrins::platform::engine
