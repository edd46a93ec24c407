/*
 * Builds a live event's resource bar and passes event data on to its two own widgets, the key
 * track and the rating counter. Build creates both under "Bar", Awake finds them again by the same
 * paths, and the later calls go through those references and do nothing for a widget that is not
 * there. Flying resources are sent to a counter, the track or the rating according to their type.
 * Clicks come back out as streams for the bar's owner to subscribe to.
 */
#include "ui/window/resourceview/event/EventResourceWindowProvider.h"

#include <string>

#include "events/RatingData.h"
#include "field/Coin.h"
#include "field/Crown.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "field/Key.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"
#include "ui/window/resourceview/event/KeyResourceWindowProvider.h"

namespace tobrins::ui::window::resourceview::event {

// BuildCounters has to come first and leave a child named "Bar", because the lookup result is
// dereferenced without a check. The component goes on last, so the parts Awake looks up exist by
// then.
void EventResourceWindowProvider::Build(platform::engine::GameObject& root) {
    BuildCounters(root);
    platform::engine::GameObject& bar = *root.FindChild("Bar");
    KeyResourceWindowProvider::Build(bar, "Keys");
    ResourceUiWindowProvider& rating = ResourceUiWindowProvider::Build(
        bar, "Rating", tobrins::config::UIButtons::Event, "game.header-panel.icon.crown", true);
    platform::ui::RectTransform::Of(rating.Owner()).SetAnchoredPosition({420.0f, 0.0f});
    root.AddComponent<EventResourceWindowProvider>();
}

void EventResourceWindowProvider::Awake() {
    AbstractResourceWindowProvider::Awake();
    keys_ = common::parts::ComponentAt<KeyResourceWindowProvider>(Owner(), "Bar/Keys");
    rating_ = common::parts::ComponentAt<ResourceUiWindowProvider>(Owner(), "Bar/Rating");
}

// The result can be null for a supported resource whose widget is not bound; an unsupported type
// ends in ThrowUnsupported instead.
common::IEmitterTarget* EventResourceWindowProvider::GetResourceEmitterTarget(
    const tobrins::field::Resource& resource) {
    if (dynamic_cast<const tobrins::field::Coin*>(&resource) != nullptr) {
        return CoinsView();
    }
    if (dynamic_cast<const tobrins::field::Elixir*>(&resource) != nullptr) {
        return ElixirsView();
    }
    if (dynamic_cast<const tobrins::field::Gem*>(&resource) != nullptr) {
        return GemsView();
    }
    if (dynamic_cast<const tobrins::field::Key*>(&resource) != nullptr) {
        return Keys();
    }
    if (dynamic_cast<const tobrins::field::Crown*>(&resource) != nullptr) {
        return Rating();
    }
    // No return follows, so this call must not come back.
    ThrowUnsupported(resource);
}

void EventResourceWindowProvider::Initialize(std::int32_t maxKeyCount, std::int64_t endDate) {
    if (KeyResourceWindowProvider* keys = Keys()) {
        keys->Initialize(maxKeyCount, endDate);
    }
}

// Call Initialize first: the track takes its slots and the total in its text from there.
void EventResourceWindowProvider::UpdateKeysData(std::int32_t count,
                                                 const tobrins::events::EventRewardsForKeyData& data) {
    if (KeyResourceWindowProvider* keys = Keys()) {
        keys->UpdateKeys(count, data);
    }
}

void EventResourceWindowProvider::UpdateRatingLabel(const tobrins::events::RatingData& ratingData) {
    ResourceUiWindowProvider* rating = Rating();
    if (rating == nullptr) {
        return;
    }
    // Computed for every state, so the mark also goes away once a later update is no longer a
    // failure.
    const bool failed = ratingData.State == tobrins::events::RatingState::NoInternet ||
                        ratingData.State == tobrins::events::RatingState::ServerError;
    rating->SetExclamationVisibility(failed);
    switch (ratingData.State) {
        case tobrins::events::RatingState::Ok:
            rating->UpdateCounter(std::to_string(ratingData.Rating));
            break;
        case tobrins::events::RatingState::NoInternet:
        case tobrins::events::RatingState::ServerError:
            rating->UpdateCounter("-");
            break;
        // Two dashes tell a rating that is still pending from a failed one, which gets a single
        // dash.
        case tobrins::events::RatingState::NotReady:
            rating->UpdateCounter("--");
            break;
        case tobrins::events::RatingState::Undefined:
        case tobrins::events::RatingState::NotActive:
        default:
            rating->UpdateCounter("");
            break;
    }
}

// Switches the widgets' whole objects, buttons included; the counters made by BuildCounters are
// not touched.
void EventResourceWindowProvider::ShowHideResources(bool show) {
    if (KeyResourceWindowProvider* keys = Keys()) {
        keys->Owner().SetActive(show);
    }
    if (ResourceUiWindowProvider* rating = Rating()) {
        rating->Owner().SetActive(show);
    }
}

platform::reactive::Observable<platform::reactive::Unit> EventResourceWindowProvider::RatingClickStream()
    const {
    // Without the widget the caller gets a default-constructed stream, so it needs no null check
    // of its own.
    ResourceUiWindowProvider* rating = Rating();
    return rating != nullptr ? rating->ClickStream()
                             : platform::reactive::Observable<platform::reactive::Unit>{};
}

platform::reactive::Observable<platform::reactive::Unit> EventResourceWindowProvider::KeysClickStream()
    const {
    KeyResourceWindowProvider* keys = Keys();
    return keys != nullptr ? keys->ClickStream() : platform::reactive::Observable<platform::reactive::Unit>{};
}

}  // namespace tobrins::ui::window::resourceview::event
