#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/Vector2.h"

namespace tobrins::field::view {

// Variety among the obstacles of a field: at creation a random turn about the vertical axis and a
// random uniform scale, both drawn evenly from their ranges (ends included).
class ObstacleRandomTransform : public platform::engine::Behaviour {
public:
    // Degrees.
    platform::ui::Vector2 rotationRange{0.0f, 360.0f};
    platform::ui::Vector2 scaleRange{0.95f, 1.05f};

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ObstacleRandomTransform>(*this);
    }

protected:
    void Awake() override;
};

}  // namespace tobrins::field::view
