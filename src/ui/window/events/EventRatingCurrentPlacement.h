#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace tobrins::events {
struct EventPlacementData;
}
namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::events {

class EventRatingPlacement;

// The player's own crown bracket: the bracket row with the player's place, crowns and a hint of
// the crowns that move them to the next bracket. Parts: "Placement" (the bracket row),
// "Tooltip" with its "Tooltip/Text" (a locale text), and "Holder" with "Holder/PlaceText" and
// "Holder/CrownsText" (locale texts).
class EventRatingCurrentPlacement : public platform::engine::Behaviour {
public:
    static constexpr std::string_view NotCompletedToken = "EventRatingNew_NotCompleted";
    static constexpr std::string_view DescendTipToken = "EventRatingNew_DescendTip";
    static constexpr std::string_view AscendTipToken = "EventRatingNew_AscendTip";

    static EventRatingCurrentPlacement& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<EventRatingCurrentPlacement>();
    }

    // The embedded bracket row; null when the template has none.
    EventRatingPlacement* Placement() const;

    void SetCurrentCrowns(const std::string& crowns);
    void SetCurrentPlacement(std::int32_t place);
    void SetCurrentPlacementVisible(bool visible);
    void SetTooltipVisible(bool visible);
    void SetTooltip(const tobrins::events::EventPlacementData& placement);
};

}  // namespace tobrins::ui::window::events
