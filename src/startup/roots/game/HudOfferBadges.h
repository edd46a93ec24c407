#pragma once

#include <map>
#include <string>

#include "field/view/Marker.h"

namespace tobrins::ui::window::gamehud {
class MarkersNotificationsService;
}

namespace tobrins::startup {

class GameContext;

// The badges of the HUD's offer buttons by promotion id: the mega promotions' (their open rewards),
// the special offers', the subscriptions' and the gifts', the first of these that has one for an id.
// A unit of its own: the HUD module's is near the compile's memory budget.
std::map<std::string, field::view::Marker::ViewData> GatherOfferBadges(
    GameContext& ctx, const ui::window::gamehud::MarkersNotificationsService& markers);

}  // namespace tobrins::startup
