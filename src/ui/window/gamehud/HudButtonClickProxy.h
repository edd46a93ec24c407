#pragma once

#include <utility>

#include "platform/reactive/Observer.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ui::window::gamehud {

// Turns a button's plain click into a click that says which one: the payload (an offer's id) goes
// to the HUD's subject. A value: two proxies of the same subject and payload are equal, so a
// button's data rebuilt from the same state compares equal.
template <typename T>
struct HudButtonClickProxy {
    platform::reactive::Subject<T>* Subject = nullptr;
    T Payload{};

    void OnNext(const platform::reactive::Unit& = {}) const {
        if (Subject != nullptr) {
            Subject->OnNext(Payload);
        }
    }
    void OnCompleted() const {
        if (Subject != nullptr) {
            Subject->OnCompleted();
        }
    }
    // For a button that takes its click handler as an observer.
    platform::reactive::Observer<platform::reactive::Unit> AsObserver() const {
        return {[proxy = *this](const platform::reactive::Unit& click) { proxy.OnNext(click); },
                [proxy = *this] { proxy.OnCompleted(); }};
    }

    bool operator==(const HudButtonClickProxy&) const = default;
};

}  // namespace tobrins::ui::window::gamehud
