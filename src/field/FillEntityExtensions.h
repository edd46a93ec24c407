#pragma once

#include "field/IFillEntity.h"

namespace tobrins::field {

struct FillEntityExtensions {
    // What is left to fill.
    static float GetInverseFillRatio(const IFillEntity& fillEntity) { return 1.0f - fillEntity.FillRatio(); }
};

}  // namespace tobrins::field
