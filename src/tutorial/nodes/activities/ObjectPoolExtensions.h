#pragma once

#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectPool.h"

namespace tobrins::tutorial {

struct ObjectPoolExtensions {
    // Gives a pooled view back to its pool; with no pool (the scene's pools are already gone)
    // the view's object is destroyed instead, so it never stays on screen.
    template <typename T>
    static void SafeRelease(platform::engine::GameObjectPool<T>* pool, T& view) {
        if (pool != nullptr) {
            pool->Release(view);
            return;
        }
        if constexpr (std::is_same_v<T, platform::engine::GameObject>) {
            platform::engine::Destroy(view);
        } else {
            platform::engine::Destroy(view.Owner());
        }
    }
};

}  // namespace tobrins::tutorial
