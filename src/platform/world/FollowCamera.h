#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace tobrins::platform::world {

class ScreenFade;

// Keeps the camera on its object over a target object, seen from above: each late update the
// object glides towards the target's position plus the offset (the offset's z keeps the camera in
// front of the plane it looks at). A black screen (a ScreenFade on the same object, added when
// missing) hides the picture while a scene is built; a new follow camera starts black.
class FollowCamera final : public engine::Behaviour {
public:
    static constexpr float kDefaultSmoothTime = 0.15f;

    FollowCamera() = default;
    FollowCamera(const FollowCamera& other);

    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<FollowCamera>(*this);
    }
    void OnCloned(const engine::CloneMap& map) override;

    // Nothing followed while unset or once the target is destroyed.
    engine::GameObject* Target() const;
    void SetTarget(engine::GameObject* target);

    const engine::Vector3& Offset() const { return offset_; }
    void SetOffset(const engine::Vector3& offset) { offset_ = offset; }
    // About how long the camera takes to catch up; 0 keeps it on the target rigidly.
    float SmoothTime() const { return smoothTime_; }
    void SetSmoothTime(float seconds);

    // Puts the camera where it wants to be now, without gliding.
    void MoveToTarget();

    // Black at once, or fading to black or back over the seconds given.
    bool BlackScreen() const { return black_; }
    void SetBlackScreen(bool black, float fadeSeconds = 0.0f);
    // The veil's current opacity, 0 clear to 1 black.
    float Blackness() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 Wanted(const engine::GameObject& target) const;
    void ApplyVeil(float alpha);

    std::weak_ptr<engine::GameObject> target_;
    engine::Vector3 offset_{0.0f, 0.0f, -10.0f};
    float smoothTime_ = kDefaultSmoothTime;
    float velocityX_ = 0.0f;
    float velocityY_ = 0.0f;
    bool black_ = true;
    float veil_ = 1.0f;
    float fadeSpeed_ = 0.0f;
    ScreenFade* fade_ = nullptr;
};

}  // namespace tobrins::platform::world
