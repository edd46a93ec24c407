#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/EventPlacementData.h"
#include "events/RatingData.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {
struct EventRatingConfig;
}

namespace tobrins::events {

// The event's rating kept on this device, for an event whose record does not take its rating
// from a game server: each place of the difficulty's rating table is held by a rival whose crowns
// grow by the table's formula with the minutes the player has spent in the event. The player
// takes the place of the first rival they have as many crowns as; beaten by every rival, they
// come after all of them.
class LocalRating {
public:
    using CrownsByMinutes = std::function<platform::numeric::BigInteger(double minutes)>;

    struct Reads {
        // The rating table of the event's difficulty (place to formula); none while no event's
        // configs are loaded.
        std::function<std::shared_ptr<const config::EventRatingConfig>()> RatingTable;
        // Compiles one formula of the table (parameter "minutes"); throws for a broken one.
        std::function<CrownsByMinutes(const std::string& formula)> ParseFormula;
        // The place thresholds of the crown reward brackets, ascending.
        std::function<std::vector<std::int32_t>()> Brackets;
        std::function<platform::numeric::BigInteger()> PlayerCrowns;
        std::function<std::int64_t()> MinutesInEvent;
    };

    explicit LocalRating(Reads reads);

    // Ok with the player's place; NotActive while the rating table cannot be read.
    RatingData Rating() const;
    // The player's bracket and the crowns to the rival above; none while the rating is not active.
    std::optional<EventPlacementData> Placement() const;

private:
    struct Standing {
        std::int32_t Place = 0;
        bool IsLast = false;
        std::optional<platform::numeric::BigInteger> CrownsToAscend;
    };
    std::optional<Standing> Compute() const;
    // The compiled formulas of the table last read; a table read again is compiled again.
    const std::map<std::int32_t, CrownsByMinutes>* Rivals() const;

    Reads reads_;
    mutable std::shared_ptr<const config::EventRatingConfig> compiledTable_;
    mutable std::map<std::int32_t, CrownsByMinutes> rivals_;
    mutable bool brokenTableLogged_ = false;
};

}  // namespace tobrins::events
