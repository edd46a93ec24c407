#pragma once

#include <memory>

#include "common/ShaftType.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/FieldModule.h"

namespace tobrins::startup::test_support {

// Sets the level's first shaft that is not the smithy working on its own, as a player who has
// activated and automated it has it; none when the level has no such shaft.
inline std::shared_ptr<field::Shaft> AutomateAShaft(GameContext& game) {
    for (const auto& shaft : game.Field().Field().GetAll<field::Shaft>()) {
        if (shaft->Type() != common::ShaftType::Smithy) {
            shaft->SetIsActivated(true);
            shaft->SetIsAutomated(true);
            game.Field().EntityStateChanged().Dispatch(shaft);
            return shaft;
        }
    }
    return nullptr;
}

}  // namespace tobrins::startup::test_support
