/*
 * Caches a computed flight origin; the position reads zero until the first update.
 */
#include "ui/common/FakeOrigin.h"

#include <utility>

namespace tobrins::ui::common {

FakeOrigin::FakeOrigin(PositionFunction position) : function_(std::move(position)) {}

void FakeOrigin::UpdateEmitterOriginWorldPosition(const platform::world::Camera& worldCamera,
                                                  const platform::ui::Canvas& canvas) {
    // Without a function the last position stays, and calling an empty std::function would throw.
    if (function_) {
        position_ = function_(worldCamera, canvas);
    }
}

}  // namespace tobrins::ui::common
