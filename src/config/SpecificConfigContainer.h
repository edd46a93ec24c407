#pragma once

#include "config/CardsConfig.h"
#include "config/ParametersConfig.h"
#include "config/WheelConfig.h"

namespace tobrins::config {

// The configs of the current mode; replaced in place when the mode changes, so holders keep a
// reference to the container and read its members each time.
struct SpecificConfigContainer {
    ParametersConfig Parameters;
    WheelConfig Wheel;
    CardsConfig Cards;
};

}  // namespace tobrins::config
