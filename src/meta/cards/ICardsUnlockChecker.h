#pragma once

#include "common/IInitializable.h"

namespace tobrins::meta::cards {

// Makes the cards the player's progress has reached visible (not found yet). The game scene builds
// the main or the event kind by the mode; Initialize does the check or wires it.
class ICardsUnlockChecker : public common::IInitializable<> {};

}  // namespace tobrins::meta::cards
