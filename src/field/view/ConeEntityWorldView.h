#pragma once

#include <functional>
#include <memory>

#include "field/view/EntityWorldView.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Sequence.h"

namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::field::view {

// A cone: its hop from where it appeared to its cell, its sparkle, and where the reward icons
// start when it is collected. The cone's node is its picture. Its parts, besides the picture:
// "Stars", "Rays" and "Light" (the sparkle, switched together).
//
// Whoever waits for the hop hears of its end even when the view goes before it lands: the hop
// is finished at once then, so the cone is counted as arrived.
class ConeEntityWorldView : public EntityWorldView {
public:
    static constexpr const char* StarsPath = "Stars";
    static constexpr const char* RaysPath = "Rays";
    static constexpr const char* LightPath = "Light";
    static constexpr float LaunchScale = 0.5f;
    static constexpr float PeakScale = 1.5f;

    using Callback = std::function<void()>;

    // The hop's height, number and length.
    float JumpTime = 0.2f;
    int JumpNumber = 1;
    float MoveTime = 1.0f;

    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    void SetParticlesState(bool isOn);
    void SetIsVisible(bool isVisible);
    void SetIsClickable(bool isClickable);
    // From the start, small and turned, to where the cone lies now, ending at the end scale.
    void MoveToTarget(const platform::engine::Vector3& startPosition,
                      const platform::engine::Vector3& startRotation, float endScale, Callback callback);
    void ToEndState(const Callback& callback);
    bool IsMoving() const { return sequence_.IsActive(); }

    void UpdateEmitterOriginWorldPosition(const platform::world::Camera& worldCamera);
    const platform::engine::Vector3& EmitterOriginScreenPosition() const { return emitterOrigin_; }

protected:
    void OnDestroy() override;

private:
    platform::engine::GameObject* Node() const;

    platform::engine::tween::Sequence sequence_;
    platform::engine::Vector3 emitterOrigin_ = platform::engine::Vector3::Zero();
};

}  // namespace tobrins::field::view
