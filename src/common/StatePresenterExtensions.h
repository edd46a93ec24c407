/*
 * Shows an entity's state on a presenter by converting the entity with VisualStateExtensions and
 * passing the result to ShowState.
 */
#pragma once

#include "common/VisualStateExtensions.h"
#include "field/IEntity.h"
#include "field/view/IStatePresenter.h"

namespace tobrins::common {

struct StatePresenterExtensions {
    static void UpdateVisuals(field::view::IStatePresenter& statePresenter, const field::IEntity* entity) {
        statePresenter.ShowState(VisualStateExtensions::AsVisualState(entity));
    }
};

}  // namespace tobrins::common
