#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/ui/Vector2.h"
#include "tutorial/view/HandDirection.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::tutorial {

// The pointing hand: an image with a finger that is shown pressed or lifted, moved and turned
// inside the hand's object, whose origin the activity places on the target. At most one
// animation runs; starting one kills the one before.
class TutorialHand : public platform::engine::Behaviour {
public:
    // How far the hand starts from its target, in units of the hand's object.
    static constexpr float ApproachDistance = 100.0f;

    TutorialHand(platform::engine::GameObject* hand, platform::engine::GameObject* releaseHand,
                 platform::engine::GameObject* pressingHand)
        : hand_(hand), releaseHand_(releaseHand), pressingHand_(pressingHand) {}

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // The start offset and the rotation (Euler degrees) of a hand pointing that way; a value
    // outside the four directions gives zero for both.
    static platform::ui::Vector2 StartOffset(HandDirection direction);
    static platform::engine::Vector3 Rotation(HandDirection direction);

    // The endless tap: in from the start offset, press, lift, back out.
    void ClickHand(HandDirection direction);
    // The endless drag, pointing down: press at the origin, drag to (to - from), lift, rise.
    // A fast animation plays 1.3 times faster.
    void DragAndDropHand(platform::ui::Vector2 fromPosition, platform::ui::Vector2 toPosition,
                         bool fastAnimation);
    // The hand at rest on its target with the finger lifted; a running animation goes on.
    void StaticHand();
    // Kills the running animation, if any, where it stands.
    void StopAnimation();
    void HideHand() {}

    bool IsAnimating() const;
    platform::engine::GameObject* Hand() const { return hand_; }
    platform::engine::GameObject* ReleaseHand() const { return releaseHand_; }
    platform::engine::GameObject* PressingHand() const { return pressingHand_; }

protected:
    TutorialHand(const TutorialHand& other);
    void OnDestroy() override;

private:
    void ShowPressed(bool pressed) const;
    void PlaceHand(platform::ui::Vector2 position) const;

    platform::engine::GameObject* hand_ = nullptr;
    platform::engine::GameObject* releaseHand_ = nullptr;
    platform::engine::GameObject* pressingHand_ = nullptr;
    platform::engine::tween::Sequence sequence_;
};

}  // namespace tobrins::tutorial
