/*
 * Shows an entity's visual state on a presenter in one call; a null entity is passed on to
 * AsVisualState as it is.
 */
#pragma once

#include "field/IEntity.h"
#include "field/view/IStatePresenter.h"
#include "field/view/VisualStateExtensions.h"

namespace tobrins::field::view {

struct StatePresenterExtensions {
    static void UpdateVisuals(field::view::IStatePresenter& statePresenter, const field::IEntity* entity) {
        statePresenter.ShowState(VisualStateExtensions::AsVisualState(entity));
    }
};

}  // namespace tobrins::field::view
