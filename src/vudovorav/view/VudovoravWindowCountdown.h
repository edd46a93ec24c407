#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/Sequence.h"

namespace tobrins::vudovorav::view {

// The big number of the last five seconds: each new whole second pops in and goes again. Its
// object holds "Counter", the number's object (with its text), hidden until it pops.
class VudovoravWindowCountdown final : public platform::engine::Behaviour {
public:
    static constexpr double PopSeconds = 0.41;
    static constexpr double HoldSeconds = 0.42;

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<VudovoravWindowCountdown>();
    }

    void SetGameTimer(double secondsLeft);
    // The whole second last seen (0 before any).
    std::int64_t LastSecond() const { return lastSecond_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::GameObject* Counter() const;

    std::int64_t lastSecond_ = -1;
    platform::engine::tween::Sequence sequence_;
};

}  // namespace tobrins::vudovorav::view
