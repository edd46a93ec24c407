/*
 * Gives registered raycasters one common state, so a change to it reaches them together.
 */
#include "tutorial/view/TutorialInputBlocker.h"

#include "tutorial/view/TutorialRaycaster.h"

namespace tobrins::tutorial {

const std::shared_ptr<InputBlockerState>& TutorialInputBlocker::SharedState() {
    static const std::shared_ptr<InputBlockerState> state = std::make_shared<InputBlockerState>();
    return state;
}

void TutorialInputBlocker::RegisterRaycaster(TutorialRaycaster& raycaster) {
    raycaster.SetState(SharedState());
}

void TutorialInputBlocker::UnregisterRaycaster(TutorialRaycaster& raycaster) {
    // A fresh state, unlimited and empty, detaches the raycaster from later changes to the shared
    // one.
    raycaster.SetState(std::make_shared<InputBlockerState>());
}

void TutorialInputBlocker::Release() {
    // Reset in place, since registered raycasters were handed this very object.
    InputBlockerState& state = *SharedState();
    state.IsInputLimited = false;
    state.InteractableObjects.clear();
}

}  // namespace tobrins::tutorial
