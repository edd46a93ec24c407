#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui {

// The parts of the black cover: its root, the black image, the waiting image and the view that
// shows the level while the cover is up.
class UIBlackoutRoot : public platform::engine::Behaviour {
public:
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    platform::engine::GameObject* Root() const { return root_; }
    platform::ui::Image* Image() const;
    platform::engine::GameObject* WaitingImage() const { return waitingImage_; }
    platform::engine::GameObject* LevelHolder() const { return levelHolder_; }

    // The cover as the object's child "Root" (a half-transparent black image, hidden) with its
    // "WaitingImage" and "LevelHolder" (both hidden), and this component on the object.
    static UIBlackoutRoot& Build(platform::engine::GameObject& object);

private:
    platform::engine::GameObject* root_ = nullptr;
    platform::engine::GameObject* waitingImage_ = nullptr;
    platform::engine::GameObject* levelHolder_ = nullptr;
};

}  // namespace tobrins::ui
