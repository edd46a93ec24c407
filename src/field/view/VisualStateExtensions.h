#pragma once

#include <typeinfo>

#include "common/VisualState.h"
#include "field/Gate.h"
#include "field/IEntity.h"
#include "field/Portal.h"
#include "field/Shaft.h"

namespace tobrins::field::view {

// Kept in the header so that this library does not link the field's: the field and its views
// are the only callers.
struct VisualStateExtensions {
    // Only shafts, gates and the portal change their look; other kinds, even when filled, and no
    // entity at all show the default state. The kind must match exactly, not by derivation.
    static common::VisualState AsVisualState(const field::IEntity* entity) {
        if (entity == nullptr) {
            return common::VisualState::Default;
        }
        const std::type_info& type = typeid(*entity);
        if (type != typeid(field::Shaft) && type != typeid(field::Gate) && type != typeid(field::Portal)) {
            return common::VisualState::Default;
        }
        if (type == typeid(field::Shaft) && static_cast<const field::Shaft*>(entity)->IsActivated()) {
            return common::VisualState::Active;
        }
        if (static_cast<const field::FilledEntity*>(entity)->IsFilled()) {
            return common::VisualState::ReadyForActivation;
        }
        return common::VisualState::Default;
    }
};

}  // namespace tobrins::field::view
