#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/ChestConfig.h"
#include "events/EventRewardConfigsProvider.h"
#include "ui/window/events/EventRatingData.h"

namespace tobrins::balance {
class IEventCrownRewardFormulaInfo;
}
namespace tobrins::common {
class ISpriteProvider;
}

namespace tobrins::ui::window::events {

// The crown brackets of the rating window, from the event's crown reward table: each bracket's last
// place, its picture and what each of its lines pays, with the magic level's bonus.
class EventRatingLeaders {
public:
    struct Sources {
        // The event's crown reward table (EventRewardConfigsProvider::EventCrownRewards).
        std::function<tobrins::events::EventRewardConfigsProvider::CrownRewards()> crownRewards;
        const balance::IEventCrownRewardFormulaInfo& formulas;
        const tobrins::common::ISpriteProvider& sprites;
        // The chest config of an id; none when the configs have no such chest.
        std::function<std::optional<tobrins::config::ChestConfig>(const std::string&)> chest;
        // The magic level's event bonus as a fraction.
        std::function<float()> eventBonus;
    };

    explicit EventRatingLeaders(Sources sources) : sources_(std::move(sources)) {}

    // In the table's order. A line the window cannot show (a compass, a chest the configs lack, an
    // amount that does not compute) is left out of its bracket with a log line.
    std::vector<EventRatingLeaderData> Build() const;

private:
    std::optional<EventRatingLeaderRewardData> RewardOf(const tobrins::config::EventRewardConfig& line,
                                                        float eventBonus) const;

    Sources sources_;
};

}  // namespace tobrins::ui::window::events
