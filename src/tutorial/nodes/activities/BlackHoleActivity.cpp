/*
 * Drives the shared two-hole overlay from two scene object finders. Link resolves the finders and
 * must run before Initialize, which sets up the overlay and places the holes; Tick then places
 * them again from fresh finder answers, and Dispose hides the overlay. The overlay is fetched from
 * the view on each use, and without one the activity does nothing.
 */
#include "tutorial/nodes/activities/BlackHoleActivity.h"

#include <array>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/view/BlackHoleMultiple.h"
#include "tutorial/view/TutorialView.h"

namespace tobrins::tutorial {

BlackHoleActivity::BlackHoleActivity(std::shared_ptr<const BlackHoleActivityData> data, TutorialView& view)
    : TutorialActivity(std::move(data)), view_(view) {}

void BlackHoleActivity::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<SceneObjectFinder>(Data().Finder);
    finder2_ = nodes.GetTutorialObject<SceneObjectFinder>(Data().Finder2);
}

void BlackHoleActivity::Initialize() {
    BlackHoleMultiple* overlay = view_.BlackHoleMultiple();
    if (overlay == nullptr) {
        return;
    }
    overlay->Show();
    // PlaceHoles writes regions 0 and 1 even when a finder is missing, so the count is fixed at
    // two.
    overlay->SetRegionsCount(2);
    overlay->SetColor(Data().Color.ToColor());
    overlay->SetPercentage(Data().Percentage);
    PlaceHoles();
}

void BlackHoleActivity::Tick() {
    PlaceHoles();
}

void BlackHoleActivity::Dispose() {
    if (BlackHoleMultiple* overlay = view_.BlackHoleMultiple()) {
        overlay->Hide();
    }
}

platform::ui::Rect BlackHoleActivity::BoundsOf(const BlackHoleMultiple& overlay,
                                               platform::engine::GameObject& object) {
    const std::array<platform::ui::Vector2, 4> corners =
        platform::ui::RectTransform::Of(object).WorldCorners();
    // Corners 0 and 2 are diagonal opposites, taken as the rectangle's minimum and maximum.
    const platform::ui::Rect screen = platform::ui::Rect::MinMax(corners[0], corners[2]);
    return overlay.ScreenToViewport(screen);
}

void BlackHoleActivity::PlaceHoles() {
    BlackHoleMultiple* overlay = view_.BlackHoleMultiple();
    if (overlay == nullptr) {
        return;
    }
    int index = 0;
    for (SceneObjectFinder* finder : {finder_, finder2_}) {
        platform::ui::Rect bounds;
        // A missing finder keeps the default bounds but still uses up its index, so the second
        // finder drives region 1 in either case. A finder that is present but finds no object
        // throws instead, and this can happen on a later Tick too, once the object is gone.
        if (finder != nullptr) {
            platform::engine::GameObject* object = finder->Get();
            if (object == nullptr) {
                throw TutorialError("The object of a black hole was not found.");
            }
            bounds = BoundsOf(*overlay, *object);
        }
        overlay->SetRegionInScreenSpace(index++, bounds);
    }
}

}  // namespace tobrins::tutorial
