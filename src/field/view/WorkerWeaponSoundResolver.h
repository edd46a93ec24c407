#pragma once

#include "common/SoundType.h"
#include "field/view/WorkerWeaponResolver.h"

namespace tobrins::field::view {

// The strike sound of a tobrin of the newer looks, by the same lists as its tool.
class WorkerWeaponSoundResolver final : public WorkerWeaponResolver<common::SoundType> {
protected:
    common::SoundType Answer(std::size_t index) const override;
    common::SoundType Fallback() const override { return common::SoundType::WorkerSound_8; }
};

}  // namespace tobrins::field::view
