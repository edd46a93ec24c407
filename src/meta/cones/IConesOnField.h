#pragma once

#include "platform/numeric/BigInteger.h"

namespace tobrins::meta::cones {

// The cones lying on the mine field, as the cones line sees them; answered by the field.
class IConesOnField {
public:
    virtual ~IConesOnField() = default;

    virtual bool IsLevelLoaded() const = 0;
    // Takes every cone off the field and answers the sum of their values (0 when there is none).
    virtual platform::numeric::BigInteger RemoveAllCones() = 0;
};

}  // namespace tobrins::meta::cones
