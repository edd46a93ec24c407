#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectPool.h"
#include "tutorial/nodes/activities/ObjectPoolExtensions.h"

namespace tobrins::tutorial {

// The one pooled view an activity holds while its step runs. Taking a view while one is still
// held gives the held one back first, so a step started again without an end in between (a
// checkpoint's restore list naming the activity) leaves nothing on screen. Giving back goes to
// the pool the caller names at that moment: after the scene's pools are gone the view is
// destroyed instead. A view its scene destroyed meanwhile is simply forgotten.
template <typename T>
class HeldView {
public:
    using Pool = platform::engine::GameObjectPool<T>;

    HeldView() = default;
    HeldView(const HeldView&) = delete;
    HeldView& operator=(const HeldView&) = delete;

    // `current` is the pool the held view goes back to, `from` the one to take from; a missing
    // `from` leaves nothing held.
    T* Take(Pool* current, Pool* from) {
        GiveBack(current);
        if (from == nullptr) {
            return nullptr;
        }
        view_ = from->Get();
        life_ = view_ != nullptr ? ObjectOf(*view_).Weak() : std::weak_ptr<platform::engine::GameObject>{};
        return view_;
    }

    void GiveBack(Pool* pool) {
        T* view = Get();
        view_ = nullptr;
        life_.reset();
        if (view != nullptr) {
            ObjectPoolExtensions::SafeRelease(pool, *view);
        }
    }

    // The held view, or nullptr when none is held or its object is gone.
    T* Get() const {
        const auto object = life_.lock();
        return object != nullptr && !object->IsDestroyed() ? view_ : nullptr;
    }

private:
    static platform::engine::GameObject& ObjectOf(T& view) {
        if constexpr (std::is_same_v<T, platform::engine::GameObject>) {
            return view;
        } else {
            return view.Owner();
        }
    }

    T* view_ = nullptr;
    std::weak_ptr<platform::engine::GameObject> life_;
};

}  // namespace tobrins::tutorial
