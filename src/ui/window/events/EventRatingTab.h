#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ui::window::events {

// One tab of the rating window. Parts: "Active" (shown while the tab is open), "Inactive" (left to
// the template) and "Button".
class EventRatingTab : public platform::engine::Behaviour {
public:
    static EventRatingTab& Build(platform::engine::GameObject& parent, const char* name, float x);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<EventRatingTab>();
    }

    void SetActive(bool active);
    bool IsActive() const;
    // Empty when the template has no button.
    platform::reactive::Observable<platform::reactive::Unit> ClickStream() const;
};

}  // namespace tobrins::ui::window::events
