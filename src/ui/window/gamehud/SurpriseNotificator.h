#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/Sequence.h"

namespace tobrins::platform::engine {
class Transform;
}

namespace tobrins::ui::window::gamehud {

// The arrow on the middle HUD that points the player to the portal of a surprise level: shown and
// hidden by the surprise's hint, it bobs towards the portal while shown.
class SurpriseNotificator : public platform::engine::Behaviour {
public:
    // The arrow's rest and bob positions, and how long it takes down and back up.
    static constexpr float RestY = 75.0f;
    static constexpr float BobY = 0.0f;
    static constexpr double DownSeconds = 0.5;
    static constexpr double UpSeconds = 0.7;
    // The child that moves.
    static constexpr const char* ArrowPath = "Arrow";

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<SurpriseNotificator>();
    }

    // Shows the arrow and starts its endless bob from the rest position; a running bob is stopped
    // first, so only one ever runs.
    void Activate();
    // Stops the bob and hides the arrow.
    void Deactivate();
    bool IsActive() const;
    // The bob that runs; invalid while hidden.
    const platform::engine::tween::Sequence& Bob() const { return sequence_; }

protected:
    void OnDestroy() override;

private:
    platform::engine::Transform* Arrow() const;

    platform::engine::tween::Sequence sequence_;
};

}  // namespace tobrins::ui::window::gamehud
