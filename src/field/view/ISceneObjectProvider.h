#pragma once

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::field::view {

// Every world view and overlay: its scene object, the one the view spawners make and destroy.
class ISceneObjectProvider {
public:
    virtual ~ISceneObjectProvider() = default;
    virtual platform::engine::GameObject& SceneObject() const = 0;

protected:
    ISceneObjectProvider() = default;
    ISceneObjectProvider(const ISceneObjectProvider&) = default;
    ISceneObjectProvider& operator=(const ISceneObjectProvider&) = default;
};

}  // namespace tobrins::field::view
