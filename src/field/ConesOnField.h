#pragma once

#include "meta/cones/IConesOnField.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::field {

class Field;

// The cones lying on the mine field, for the cones line: whether a level is on the field, and
// the taking of every cone off it.
class ConesOnField final : public meta::cones::IConesOnField {
public:
    ConesOnField(Field& field, platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded);

    bool IsLevelLoaded() const override;
    platform::numeric::BigInteger RemoveAllCones() override;

private:
    Field& field_;
    platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded_;
};

}  // namespace tobrins::field
