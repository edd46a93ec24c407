#pragma once

#include <functional>

#include "ui/common/IEmitterOrigin.h"

namespace tobrins::ui::common {

// An origin computed when a flight starts, from the world camera and the canvas (a field point
// mapped onto the canvas, or a point given outright).
class FakeOrigin final : public IEmitterOrigin {
public:
    using PositionFunction =
        std::function<platform::engine::Vector3(const platform::world::Camera&, const platform::ui::Canvas&)>;

    explicit FakeOrigin(PositionFunction position);

    platform::engine::Vector3 EmitterOriginScreenPosition() const override { return position_; }
    void UpdateEmitterOriginWorldPosition(const platform::world::Camera& worldCamera,
                                          const platform::ui::Canvas& canvas) override;

private:
    PositionFunction function_;
    platform::engine::Vector3 position_ = platform::engine::Vector3::Zero();
};

}  // namespace tobrins::ui::common
