#pragma once

#include "platform/engine/ViewTemplate.h"

namespace tobrins::ui::balloons {

// The balloon template every balloon of the game is made from.
struct BalloonProvider {
    // Builds an AdvancedBalloon on its root.
    platform::engine::ViewTemplate Balloon;
};

}  // namespace tobrins::ui::balloons
