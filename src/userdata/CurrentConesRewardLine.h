#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/EventTimer.h"

namespace tobrins::userdata {

// The cones reward line that runs now, between two live events; an empty id means none does.
struct CurrentConesRewardLine {
    // The line's id in the cones config.
    std::string Line;
    // Unix seconds of the game clock: the start of the next live event.
    std::int64_t EndTimestamp = 0;
    // Numbers of the rewards claimed, each at most once.
    std::vector<std::int32_t> ClaimedBase;
    std::vector<std::int32_t> ClaimedPremium;
    // The live event after whose end the line started.
    std::string StartFromEventEndId;
    userdata::EventTimer Timer;
    // The bought premium track; empty while none is bought.
    std::string Premium;

    bool IsLineActive() const { return !Line.empty(); }
    bool IsPremiumActive() const { return !Premium.empty() && !Line.empty(); }
    // Seconds until the line ends by the game clock, never below 0.
    std::int64_t TimeLeft() const;

    friend bool operator==(const CurrentConesRewardLine&, const CurrentConesRewardLine&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CurrentConesRewardLine>& type) {
        type.Name("CurrentConesRewardLine")
            .Field("Line", &CurrentConesRewardLine::Line, "line")
            .Field("EndTimestamp", &CurrentConesRewardLine::EndTimestamp, "endTimestamp")
            .Field("ClaimedBase", &CurrentConesRewardLine::ClaimedBase, "claimedBase")
            .Field("ClaimedPremium", &CurrentConesRewardLine::ClaimedPremium, "claimedPremium")
            .Field("StartFromEventEndId", &CurrentConesRewardLine::StartFromEventEndId, "startFromEventEndId")
            .Field("Timer", &CurrentConesRewardLine::Timer, "timer")
            .Field("Premium", &CurrentConesRewardLine::Premium, "premium");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::CurrentConesRewardLine)
