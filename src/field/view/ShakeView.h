#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/Tween.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::field::view {

// Jolts an object about where it rests. The field camera's rig shakes a child that holds the
// camera, so the rig itself can keep following the scroll while the picture shakes.
class ShakeView final : public platform::engine::Behaviour {
public:
    static constexpr int kVibrato = 10;
    static constexpr float kRandomness = 90.0f;

    ShakeView() = default;
    ShakeView(platform::engine::GameObject* shakedObject, float duration, float strength)
        : shakedObject_(shakedObject), duration_(duration), strength_(strength) {}

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ShakeView>(shakedObject_, duration_, strength_);
    }

    void SetShakedObject(platform::engine::GameObject* shakedObject) { shakedObject_ = shakedObject; }
    float Duration() const { return duration_; }
    float Strength() const { return strength_; }

    // A shake under way ends first, with its end callback; then the new one starts.
    void Shake(std::function<void()> onUpdate, std::function<void()> onComplete);
    bool IsShaking() const { return tween_.IsActive(); }

protected:
    // A shake that outlives its object would write to a transform that is gone.
    void OnDestroy() override;

private:
    platform::engine::GameObject* shakedObject_ = nullptr;
    float duration_ = 0.3f;
    float strength_ = 0.15f;
    platform::engine::tween::Tween tween_;
};

}  // namespace tobrins::field::view
