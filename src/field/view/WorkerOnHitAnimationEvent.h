#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Event.h"

namespace tobrins::field::view {

// What the tobrin's work loop announces: the moment the tool strikes and the start of each loop.
class WorkerOnHitAnimationEvent : public platform::engine::Behaviour {
public:
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<WorkerOnHitAnimationEvent>();
    }

    platform::reactive::Event<>& Hit() { return hit_; }
    platform::reactive::Event<>& LoopStarted() { return loopStarted_; }

    // The tool strikes.
    void OnHit() { hit_.Invoke(); }
    // A work loop starts.
    void StartHit() { loopStarted_.Invoke(); }

private:
    platform::reactive::Event<> hit_;
    platform::reactive::Event<> loopStarted_;
};

}  // namespace tobrins::field::view
