/*
 * Builds the template of the player's highlighted bracket row and fills its parts afterwards.
 * Build assembles the object tree and attaches the component last; the setters then look up their
 * part by path on each call, so no pointers are kept between calls. Text and visibility are
 * separate: writing a place, crowns or a tip shows nothing until its container is switched on.
 */
#include "ui/window/events/EventRatingCurrentPlacement.h"

#include <string>

#include "events/EventPlacementData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/events/EventRatingPlacement.h"
#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {

EventRatingCurrentPlacement& EventRatingCurrentPlacement::Build(platform::engine::GameObject& parent,
                                                                const char* name) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {640.0f, 240.0f});
    parts::Child(root, "Highlight", {0.0f, 0.0f}, {660.0f, 240.0f}).AddComponent<platform::ui::Image>();
    // The child must keep the name "Placement", which Placement() searches for. With centred
    // pivots the 140-high row, raised by 20, spans -50 to 90 and the holder under it spans -105 to
    // -55, so the two do not overlap.
    EventRatingPlacement& placement = EventRatingPlacement::Build(root, "Placement");
    platform::ui::RectTransform::Of(placement.Owner()).SetAnchoredPosition({0.0f, 20.0f});
    platform::engine::GameObject& holder = parts::Child(root, "Holder", {0.0f, -80.0f}, {600.0f, 50.0f});
    ratingparts::LocaleText(holder, "PlaceText", "EventRating_YourPlace", {-200.0f, 0.0f}, {180.0f, 44.0f});
    ratingparts::LocaleText(holder, "CrownsText", "SimpleText", {150.0f, 0.0f}, {240.0f, 44.0f});
    holder.SetActive(false);
    platform::engine::GameObject& tooltip = parts::Child(root, "Tooltip", {0.0f, 110.0f}, {560.0f, 60.0f});
    tooltip.AddComponent<platform::ui::Image>();
    ratingparts::LocaleText(tooltip, "Text", AscendTipToken, {0.0f, 0.0f}, {540.0f, 56.0f});
    tooltip.SetActive(false);
    return root.AddComponent<EventRatingCurrentPlacement>();
}

EventRatingPlacement* EventRatingCurrentPlacement::Placement() const {
    platform::engine::GameObject* placement = Owner().FindChild("Placement");
    return placement != nullptr ? placement->GetComponent<EventRatingPlacement>() : nullptr;
}

void EventRatingCurrentPlacement::SetCurrentCrowns(const std::string& crowns) {
    if (tobrins::common::UILocale* text = ratingparts::LocaleAt(Owner(), "Holder/CrownsText")) {
        text->SetParams({crowns});
    }
}

void EventRatingCurrentPlacement::SetCurrentPlacement(std::int32_t place) {
    if (tobrins::common::UILocale* text = ratingparts::LocaleAt(Owner(), "Holder/PlaceText")) {
        text->SetParams({std::to_string(place)});
    }
}

void EventRatingCurrentPlacement::SetCurrentPlacementVisible(bool visible) {
    ratingparts::SetActiveAt(Owner(), "Holder", visible);
}

void EventRatingCurrentPlacement::SetTooltipVisible(bool visible) {
    ratingparts::SetActiveAt(Owner(), "Tooltip", visible);
}

void EventRatingCurrentPlacement::SetTooltip(const tobrins::events::EventPlacementData& placement) {
    tobrins::common::UILocale* text = ratingparts::LocaleAt(Owner(), "Tooltip/Text");
    if (text == nullptr) {
        return;
    }
    // Being first picks the number, while readiness has priority for the token: a ready place 1
    // gets the descend tip with NeededCrownsToDescend, a ready place 4 the ascend tip with
    // NeededCrownsToAscend, and an unready place 1 the not-completed text, still with the descend
    // number.
    const bool top = placement.Placement == 1;
    std::string_view token = AscendTipToken;
    if (!placement.IsRatingReady) {
        token = NotCompletedToken;
    } else if (top) {
        token = DescendTipToken;
    }
    text->SetNewToken(std::string(token));
    text->SetParams({std::string(), top ? placement.NeededCrownsToDescend : placement.NeededCrownsToAscend});
}

}  // namespace tobrins::ui::window::events
