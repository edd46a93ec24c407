#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::meta::cones {
struct ConesRewardViewData;
}

namespace tobrins::ui::popup::cones {

// The claimed marks of a reward row.
//
//   PremiumCheckmark   a claimed base reward of a premium line whose premium is not bought
//   BasicCheckmark     any other claimed reward
class ConesCheckmarkElement : public platform::engine::Behaviour {
public:
    static ConesCheckmarkElement& Build(platform::engine::GameObject& parent);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ConesCheckmarkElement>();
    }

    void SetState(const meta::cones::ConesRewardViewData& data);
};

}  // namespace tobrins::ui::popup::cones
