/*
 * Filters the standard UI hits through a shared input limit. The state is read anew on each
 * raycast, so a change to the limit acts on the next one without telling the raycaster.
 */
#include "tutorial/view/TutorialRaycaster.h"

#include <utility>

#include "tutorial/view/TutorialInputBlocker.h"

namespace tobrins::tutorial {

// Raycast dereferences the state without a test, so it must never be null, even before Awake
// registers the raycaster.
TutorialRaycaster::TutorialRaycaster() : state_(std::make_shared<InputBlockerState>()) {}

// A copy is a new object's raycaster: it registers when that object is created.
TutorialRaycaster::TutorialRaycaster(const TutorialRaycaster& other)
    : GraphicRaycaster(other), state_(std::make_shared<InputBlockerState>()) {}

void TutorialRaycaster::Raycast(platform::ui::Vector2 screenPoint,
                                std::vector<platform::ui::RaycastResult>& results) {
    GraphicRaycaster::Raycast(screenPoint, results);
    const InputBlockerState& state = *state_;
    if (!state.IsInputLimited) {
        return;
    }
    // Runs backwards because erase shifts only the later entries, which are already checked. With
    // A, B, C and B blocked, C is kept, B erased, then A checked at its old index 0.
    for (std::size_t index = results.size(); index-- > 0;) {
        if (!state.IsInteractable(results[index].gameObject)) {
            results.erase(results.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void TutorialRaycaster::Awake() {
    GraphicRaycaster::Awake();
    TutorialInputBlocker::RegisterRaycaster(*this);
}

void TutorialRaycaster::OnDestroy() {
    TutorialInputBlocker::UnregisterRaycaster(*this);
    GraphicRaycaster::OnDestroy();
}

}  // namespace tobrins::tutorial
