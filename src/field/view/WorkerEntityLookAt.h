#pragma once

#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Tween.h"

namespace tobrins::platform::engine {
class Transform;
}

namespace tobrins::field::view {

// Turns a tobrin's or the wizard's turning node to face a direction, smoothly or at once.
class WorkerEntityLookAt {
public:
    static constexpr double RotateSeconds = 0.2;
    static constexpr const char* RotateTweenId = "WorkerEntityLookAt.PlayRotateAnimation";

    explicit WorkerEntityLookAt(platform::engine::Transform& root) : root_(&root) {}
    WorkerEntityLookAt(const WorkerEntityLookAt&) = delete;
    WorkerEntityLookAt& operator=(const WorkerEntityLookAt&) = delete;
    ~WorkerEntityLookAt() { Dispose(); }

    void PlayRotateAnimation(const platform::engine::Vector3& forward);
    void SetRotation(const platform::engine::Vector3& forward);
    void StopRotation();
    void Dispose() { StopRotation(); }

    // The Euler angles, in degrees, of a node whose forward (+z) points along the direction.
    static platform::engine::Vector3 LookRotation(const platform::engine::Vector3& forward);

private:
    platform::engine::Transform* root_;
    platform::engine::tween::Tween turn_;
};

}  // namespace tobrins::field::view
