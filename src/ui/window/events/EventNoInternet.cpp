/*
 * Builds a message text and switches its locale token by rating state. The tokens are public
 * fields of the component, and both Build and Clone depend on them.
 */
#include "ui/window/events/EventNoInternet.h"

#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {

EventNoInternet& EventNoInternet::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {600.0f, 200.0f});
    // The component comes before its text here because the text starts with the component's own
    // token.
    auto& view = root.AddComponent<EventNoInternet>();
    ratingparts::LocaleText(root, "Text", view.NoInternetToken, {0.0f, 0.0f}, {560.0f, 180.0f});
    return view;
}

// A new component has the default tokens, so those set on the source must be carried over. A
// further token field would need its own line here.
std::unique_ptr<platform::engine::Behaviour> EventNoInternet::Clone() const {
    auto copy = std::make_unique<EventNoInternet>();
    copy->NoInternetToken = NoInternetToken;
    copy->ServerErrorToken = ServerErrorToken;
    return copy;
}

void EventNoInternet::SetValue(tobrins::events::RatingState state) {
    if (tobrins::common::UILocale* text = ratingparts::LocaleAt(Owner(), "Text")) {
        text->SetNewToken(state == tobrins::events::RatingState::NoInternet ? NoInternetToken
                                                                            : ServerErrorToken);
    }
}

}  // namespace tobrins::ui::window::events
