#pragma once

#include "userdata/CurrentConesRewardLine.h"
#include "userdata/EventTimer.h"

namespace tobrins::meta::cones {

// A cones line that has just been activated and saved, and the gap it runs in.
struct NewLineData {
    userdata::CurrentConesRewardLine Line;
    userdata::EventTimer Timer;

    friend bool operator==(const NewLineData&, const NewLineData&) = default;
};

}  // namespace tobrins::meta::cones
