#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/task/Task.h"

namespace tobrins::ui::window::minigames::storage {

// The blast drawn over a crate: a frame-by-frame burst on its own object, played one at a time.
class StorageMiniGameExplosionView : public platform::engine::Behaviour {
public:
    static constexpr const char* ExplosionClip = "Explosion";

    static StorageMiniGameExplosionView& Build(platform::engine::GameObject& parent);
    StorageMiniGameExplosionView() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<StorageMiniGameExplosionView>();
    }

    // Plays the blast to its end; a call while one plays waits for that one (checked once a frame)
    // and plays none of its own.
    platform::task::Task<> PlayExplosionAnimation();
    bool IsPlaying() const { return *isPlaying_; }

private:
    std::shared_ptr<bool> isPlaying_ = std::make_shared<bool>(false);
};

}  // namespace tobrins::ui::window::minigames::storage
