#pragma once

#include "field/IEntity.h"

namespace tobrins::field {

// An entity that fills up (rock being mined, a shaft, a gate, the portal) until it is full.
class FilledEntity : public IEntity {
public:
    float FillRatio() const { return fillRatio_; }
    void SetFillRatio(float fillRatio) { fillRatio_ = fillRatio; }
    bool IsFilled() const { return fillRatio_ >= 1.0f; }

private:
    float fillRatio_ = 0.0f;
};

}  // namespace tobrins::field
