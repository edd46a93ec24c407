#pragma once

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Canvas;
}

namespace tobrins::ui::common {

// Where the reward flights are drawn: the interface's canvas and the root their emitters hang
// under (the interface's frame answers both).
class IEmitterRoots {
public:
    virtual ~IEmitterRoots() = default;

    virtual platform::ui::Canvas* Canvas() const = 0;
    // nullptr while the interface has no emitter root.
    virtual platform::engine::GameObject* EmitterRoot() const = 0;

protected:
    IEmitterRoots() = default;
    IEmitterRoots(const IEmitterRoots&) = default;
    IEmitterRoots& operator=(const IEmitterRoots&) = default;
};

}  // namespace tobrins::ui::common
