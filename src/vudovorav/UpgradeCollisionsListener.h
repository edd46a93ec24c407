#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Disposable.h"

namespace tobrins::platform::physics {
struct ContactEvent;
}

namespace tobrins::vudovorav {

// While the level settles, the upgrade station's mouth is shut and this sensor in its place moves
// whatever falls in to the mirror place across the station's middle, so that no item rests inside.
class UpgradeCollisionsListener : public platform::engine::Behaviour {
public:
    UpgradeCollisionsListener() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new UpgradeCollisionsListener(*this));
    }

    // The middle, in the listener's own space.
    void SetMiddlePosition(float localX) { middleX_ = localX; }

protected:
    UpgradeCollisionsListener(const UpgradeCollisionsListener& other)
        : Behaviour(other), middleX_(other.middleX_) {}

    void Awake() override;
    void OnDestroy() override { entering_.Dispose(); }

private:
    void OnEnter(const platform::physics::ContactEvent& contact);

    float middleX_ = 0.0f;
    platform::reactive::Disposable entering_;
};

}  // namespace tobrins::vudovorav
