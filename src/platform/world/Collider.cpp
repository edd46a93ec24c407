/*
 * Guards a collider's layer and decides whether queries may see it.
 */
#include "platform/world/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::world {

void Collider::SetLayer(int layer) {
    // Physics shifts a 32-bit one left by the layer, so a value outside this range would make that
    // shift undefined.
    if (layer < 0 || layer >= kLayerCount) {
        log::Logger::Warning("Physics> layer {} of a collider on '{}' is outside 0..{}; it stays {}", layer,
                             Owner().Name(), kLayerCount - 1, layer_);
        return;
    }
    layer_ = layer;
}

bool Collider::IsLive() const {
    return enabled_ && Owner().ActiveInHierarchy() && !Owner().IsDestroyed();
}

}  // namespace tobrins::platform::world
