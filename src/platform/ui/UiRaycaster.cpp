/*
 * Gathers the hits of the live raycasters at a screen point into one list and sorts it top-most
 * first.
 */
#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/ui/GraphicRaycaster.h"

namespace tobrins::platform::ui {

bool UiRaycaster::IsAbove(const RaycastResult& a, const RaycastResult& b) {
    // Later keys only break ties: sorting order 2 at depth 0 lies above sorting order 1 at depth
    // 9.
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder > b.sortingOrder;
    }
    if (a.rootOrder != b.rootOrder) {
        return a.rootOrder > b.rootOrder;
    }
    return a.depth > b.depth;
}

void UiRaycaster::Sort(std::vector<RaycastResult>& results) {
    // Stable, so hits equal in all three keys keep the order they were collected in.
    std::stable_sort(results.begin(), results.end(), IsAbove);
}

std::vector<RaycastResult> UiRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    // A copy: a raycaster's filter may create or destroy raycasters.
    const std::vector<GraphicRaycaster*> raycasters = GraphicRaycaster::All();
    for (GraphicRaycaster* raycaster : raycasters) {
        const auto& live = GraphicRaycaster::All();
        // Looked up before it is dereferenced, as an earlier raycast may have destroyed it.
        if (std::find(live.begin(), live.end(), raycaster) == live.end() ||
            !raycaster->IsActiveAndEnabled()) {
            continue;
        }
        raycaster->Raycast(screenPoint, results);
    }
    Sort(results);
    return results;
}

}  // namespace tobrins::platform::ui
