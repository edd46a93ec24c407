#pragma once

#include <utility>

#include "platform/reactive/Observer.h"
#include "platform/reactive/Subject.h"

namespace tobrins::ui::window::gamehud {

// Turns a locked button's click, which carries the button's own value (where its balloon points),
// into the pair the HUD's subject takes, with the payload first (the level that unlocks it). A
// value, as HudButtonClickProxy.
template <typename T1, typename T2>
struct HudButtonLockedClickProxy {
    platform::reactive::Subject<std::pair<T1, T2>>* Subject = nullptr;
    T1 Payload{};

    void OnNext(const T2& value) const {
        if (Subject != nullptr) {
            Subject->OnNext(std::pair<T1, T2>(Payload, value));
        }
    }
    void OnCompleted() const {
        if (Subject != nullptr) {
            Subject->OnCompleted();
        }
    }
    platform::reactive::Observer<T2> AsObserver() const {
        return {[proxy = *this](const T2& value) { proxy.OnNext(value); },
                [proxy = *this] { proxy.OnCompleted(); }};
    }

    bool operator==(const HudButtonLockedClickProxy&) const = default;
};

}  // namespace tobrins::ui::window::gamehud
