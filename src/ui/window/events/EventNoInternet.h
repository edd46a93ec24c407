#pragma once

#include <memory>
#include <string>

#include "events/RatingData.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::events {

// What the crowns tab shows instead of the brackets while the rating server cannot be reached.
// Parts: "Text" (a locale text).
class EventNoInternet : public platform::engine::Behaviour {
public:
    static EventNoInternet& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // Set in the view template.
    std::string NoInternetToken = "EventRating_NoInternet";
    std::string ServerErrorToken = "EventRating_ServerError";

    // The no-internet text for NoInternet, the server-error text for any other state.
    void SetValue(tobrins::events::RatingState state);
};

}  // namespace tobrins::ui::window::events
