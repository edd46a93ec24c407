#pragma once

#include <cstdint>
#include <memory>

#include "meta/cones/ConesRewardState.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/Color.h"

namespace tobrins::ui::popup::cones {

// The number badge of a reward row: one look per state, and the number in a colour that the
// not-reached looks set.
//
//   NotClaimedState, NextRewardsState, NeedToClaim, ClaimedState   the looks
//   Number                                                         the number (localised text)
class ConesScrollElementNumber : public platform::engine::Behaviour {
public:
    static ConesScrollElementNumber& Build(platform::engine::GameObject& parent);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    platform::ui::Color NotClaimedColor{0.55f, 0.55f, 0.6f, 1.0f};
    platform::ui::Color NextRewardColor{1.0f, 1.0f, 1.0f, 1.0f};

    // The number first; then the state's look. The reached looks leave the colour as it was.
    void SetState(meta::cones::ConesRewardState state, std::int32_t number);
};

}  // namespace tobrins::ui::popup::cones
