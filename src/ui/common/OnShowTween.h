#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/Tween.h"

namespace tobrins::ui::common {

// A view part that plays a short tween each time its object is switched on. The engine tells a
// behaviour nothing when its object is switched on, so a switch is seen at the first frame after
// one in which the behaviour did not run.
class OnShowTween : public platform::engine::Behaviour {
protected:
    void Update() override;
    void OnDestroy() override;
    virtual platform::engine::tween::Tween Play() = 0;

private:
    platform::engine::tween::Tween tween_;
    std::int64_t lastFrame_ = -2;
};

}  // namespace tobrins::ui::common
