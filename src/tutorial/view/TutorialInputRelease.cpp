/*
 * Undoes the locks tutorial steps can set: the shared UI limit first, then the field services the
 * passed struct carries. The adventure overload runs the plain one and then turns its own click
 * service on.
 */
#include "tutorial/view/TutorialInputRelease.h"

#include "field/EntityDropService.h"
#include "field/view/CameraScroll.h"
#include "field/view/EntityClickService.h"
#include "field/view/EntityDragService.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/view/TutorialInputBlocker.h"
#include "ui/adventure/AdventureEntityClickService.h"

namespace tobrins::tutorial {

void ReleaseTutorialInput(const TutorialNodeServices& services) {
    TutorialInputBlocker::Release();
    if (services.EntityClickService != nullptr) {
        services.EntityClickService->SetIsEnabled(true);
        services.EntityClickService->SetFilter(nullptr);
    }
    if (services.EntityDragService != nullptr) {
        services.EntityDragService->SetIsEnabled(true);
        // The drag and the drop service are each told of a forced cell, so both have to be
        // cleared; clearing one would leave the other still holding it.
        services.EntityDragService->SetTutorialDropPosition(std::nullopt);
    }
    if (services.EntityDropService != nullptr) {
        services.EntityDropService->SetTutorialDropPosition(std::nullopt);
    }
    if (services.CameraScroll != nullptr) {
        services.CameraScroll->SetIsActive(true);
    }
}

void ReleaseTutorialInput(const TutorialAdventureNodeServices& services) {
    // The cast picks the other overload; without it the call would resolve to this same function
    // and recurse without end.
    ReleaseTutorialInput(static_cast<const TutorialNodeServices&>(services));
    if (services.AdventureEntityClickService != nullptr) {
        services.AdventureEntityClickService->SetIsEnabled(true);
    }
}

}  // namespace tobrins::tutorial
