#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/task/Task.h"

namespace tobrins::field::unlock {

// Shows the new-card popups of the cards a field change unlocked and completes once the player has
// stepped through them. Asked only with at least one card.
using ShowNewCards = std::function<platform::task::Task<>(std::vector<std::string> cardIds)>;

}  // namespace tobrins::field::unlock
