#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/EventState.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::events {

struct EventRatingLeaderData;
struct EventRatingStateData;
class EventRatingCurrentPlacement;
class EventRatingPlacement;

// The crowns tab of the rating window: the crown brackets with what each pays, the player's own
// bracket highlighted, a description line and the division code; or, while the rating server
// cannot be reached, the error with the player's crowns. Every Initialize rebuilds the rows.
// Parts: "ScrollView" (the scroll view) with "ScrollView/Viewport/Content" (the rows' parent),
// and the row templates under the hidden "Templates": "CurrentPlacement"
// (EventRatingCurrentPlacement), "Placement" (EventRatingPlacement), "Description"
// (RatingSectionTooltip), "NoInternet" (EventNoInternet), "Crowns" (CrownElement) and
// "Division" (DivisionNumber).
class EventRatingCrownsRewardSection : public platform::engine::Behaviour {
public:
    static EventRatingCrownsRewardSection& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<EventRatingCrownsRewardSection>();
    }

    // `magicBonus`: a fraction (0.25 is 25 %).
    void Initialize(const std::vector<EventRatingLeaderData>& leaderData, const EventRatingStateData& current,
                    float magicBonus, tobrins::events::EventState eventState,
                    const std::string& divisionNumber);

    // The bracket rows of the last render, in order (the player's own bracket's embedded row
    // included).
    const std::vector<platform::ui::ComponentRef<EventRatingPlacement>>& RatingPlacements() const {
        return ratingPlacements_;
    }
    // The player's bracket row of the last render, if any.
    EventRatingCurrentPlacement* CurrentPlacement() const { return currentPlacement_.Get(); }
    // The rows' parent.
    platform::engine::GameObject* RowsRoot() const;

protected:
    void Start() override;

private:
    platform::engine::GameObject* AddRow(const char* templateName);
    void SetUpPlacement(EventRatingPlacement& placement, const EventRatingLeaderData& bracket,
                        std::int32_t previous);

    std::vector<platform::ui::ComponentRef<EventRatingPlacement>> ratingPlacements_;
    platform::ui::ComponentRef<EventRatingCurrentPlacement> currentPlacement_;
};

}  // namespace tobrins::ui::window::events
