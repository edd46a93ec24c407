#pragma once

#include "field/view/WeaponType.h"
#include "field/view/WorkerWeaponResolver.h"

namespace tobrins::field::view {

// The tool of a tobrin of the newer looks: list n carries tool n + 1, and an unlisted level the
// last tool.
class WorkerWeaponViewResolver final : public WorkerWeaponResolver<WeaponType> {
protected:
    WeaponType Answer(std::size_t index) const override { return static_cast<WeaponType>(index); }
    WeaponType Fallback() const override { return WeaponType::Tool10; }
};

}  // namespace tobrins::field::view
