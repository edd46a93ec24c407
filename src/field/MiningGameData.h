#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "field/IMiningGameData.h"

namespace tobrins::state {
class GlobalUserDataContainer;
class SpecificConfigContainer;
class UserDataContainer;
}  // namespace tobrins::state

namespace tobrins::field {

// What mining reads, answered from the mode's configs and records and the records of all modes.
// The containers are read at each call: a reload replaces what they hold.
class MiningGameData final : public IMiningGameData {
public:
    MiningGameData(const state::SpecificConfigContainer& configs, state::UserDataContainer& userData,
                   state::GlobalUserDataContainer& globalUserData);

    float WorkerDamageModifier() const override;
    std::optional<std::string> WizardCardId() const override;
    std::int64_t LastVisitTimeUtc() const override;
    // The card container's stream covers every card it keeps, so a card unlocked later is watched
    // as well as the ones found already.
    platform::reactive::Observable<platform::reactive::Unit> BonusLevelChangedStream() const override;

private:
    const state::SpecificConfigContainer& configs_;
    state::UserDataContainer& userData_;
    state::GlobalUserDataContainer& globalUserData_;
};

}  // namespace tobrins::field
