/*
 * Cuts holes in the overlay around places in the world. Link collects the finders that exist and
 * configures the overlay, Initialize shows it, and both Initialize and Tick run PlaceHoles. That
 * asks each finder for its position, scales the shape's outline by the cell size, projects it
 * through the camera and hands the enclosing box to the overlay in viewport units. Regions are
 * numbered by position in the finder list, which must match the count set in Link.
 */
#include "tutorial/nodes/activities/BlackHoleEntityActivity.h"

#include <algorithm>
#include <utility>

#include "common/Constants.h"
#include "platform/world/Camera.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/view/BlackHoleMultiple.h"
#include "tutorial/view/TutorialView.h"

namespace tobrins::tutorial {

BlackHoleEntityActivity::BlackHoleEntityActivity(std::shared_ptr<const BlackHoleEntityActivityData> data,
                                                 TutorialView& view, WorldCameraSource worldCamera)
    : TutorialActivity(std::move(data)), view_(view), worldCamera_(std::move(worldCamera)) {}

// Corners are offsets from the found position and lie flat, with y at 0. The outlines need not be
// centred: the shaft runs from -0.5 to 2.25 cells in x, and each shape reaches further towards
// positive z than negative. A shape value without a case of its own gets the barrel outline.
const BlackHoleEntityActivity::Outline& BlackHoleEntityActivity::OutlineOf(TutorialEntityShape shape) {
    static const Outline barrel{
        {{0.5f, 0.0f, 1.25f}, {-0.5f, 0.0f, 1.25f}, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}}};
    static const Outline portal{
        {{2.0f, 0.0f, 3.0f}, {-2.0f, 0.0f, 3.0f}, {-2.0f, 0.0f, -1.5f}, {2.0f, 0.0f, -1.5f}}};
    static const Outline shaft{
        {{2.25f, 0.0f, 3.0f}, {-0.5f, 0.0f, 3.0f}, {-0.5f, 0.0f, -1.5f}, {2.25f, 0.0f, -1.5f}}};
    static const Outline adventureItem{
        {{0.525f, 0.0f, 0.725f}, {-0.525f, 0.0f, 0.725f}, {-0.525f, 0.0f, -0.35f}, {0.525f, 0.0f, -0.35f}}};
    switch (shape) {
        case TutorialEntityShape::Portal:
            return portal;
        case TutorialEntityShape::Shaft:
            return shaft;
        case TutorialEntityShape::AdventureItem:
            return adventureItem;
        case TutorialEntityShape::Barrel:
            break;
    }
    return barrel;
}

void BlackHoleEntityActivity::Link(const TutorialNodesContainer& nodes) {
    // Linking again starts from an empty list, so no finder is held twice.
    finders_.clear();
    for (const SerializableGuid& port : {Data().Finder, Data().Finder2}) {
        // Unresolved ports are skipped rather than kept as gaps: with only Finder2 connected, its
        // hole is region 0 and the count is 1.
        if (WorldPositionFinder* finder = nodes.GetTutorialObject<WorldPositionFinder>(port)) {
            finders_.push_back(finder);
        }
    }
    if (BlackHoleMultiple* overlay = view_.BlackHoleMultiple()) {
        overlay->SetRegionsCount(finders_.size());
        overlay->SetColor(Data().Color.ToColor());
        overlay->SetPercentage(Data().Percentage);
    }
}

void BlackHoleEntityActivity::Initialize() {
    if (BlackHoleMultiple* overlay = view_.BlackHoleMultiple()) {
        overlay->Show();
    }
    // Places the holes at once, without waiting for the first Tick.
    PlaceHoles();
}

void BlackHoleEntityActivity::Tick() {
    PlaceHoles();
}

void BlackHoleEntityActivity::Dispose() {
    if (BlackHoleMultiple* overlay = view_.BlackHoleMultiple()) {
        overlay->Hide();
    }
}

std::optional<platform::ui::Rect> BlackHoleEntityActivity::ScreenBoxOf(
    const platform::world::Camera& camera, const platform::engine::Vector3& position,
    TutorialEntityShape shape) {
    const platform::engine::Vector3 cell = common::Constants::Cell::Size;
    std::optional<platform::ui::Rect> box;
    for (const platform::engine::Vector3& corner : OutlineOf(shape)) {
        // Scales the offset per axis: with a cell 2 units wide, a corner at 0.5 on a position of x
        // = 10 lands at x = 11.
        const platform::engine::Vector3 world{position.x + cell.x * corner.x, position.y + cell.y * corner.y,
                                              position.z + cell.z * corner.z};
        const platform::engine::Vector3 screen = camera.WorldToScreenPoint(world);
        // The first corner seeds a box of zero size. Growing from a default rectangle instead
        // would pull the screen origin in: corners at x = 300 and 340 should span 300 to 340, not
        // 0 to 340.
        if (!box.has_value()) {
            box = platform::ui::Rect{screen.x, screen.y, 0.0f, 0.0f};
            continue;
        }
        // Takes the minimum and maximum over the corners seen so far, since projection may change
        // which corner is leftmost or lowest on screen.
        box = platform::ui::Rect::MinMax(std::min(box->XMin(), screen.x), std::min(box->YMin(), screen.y),
                                         std::max(box->XMax(), screen.x), std::max(box->YMax(), screen.y));
    }
    return box;
}

void BlackHoleEntityActivity::PlaceHoles() {
    BlackHoleMultiple* overlay = view_.BlackHoleMultiple();
    // The camera is asked for on each call and not kept; an unset source counts as no camera.
    // Without a camera the regions stay as they were last set.
    const platform::world::Camera* camera = worldCamera_ ? worldCamera_() : nullptr;
    if (overlay == nullptr || camera == nullptr) {
        return;
    }
    for (std::size_t index = 0; index < finders_.size(); ++index) {
        if (const auto box = ScreenBoxOf(*camera, finders_[index]->Get(), Data().Shape)) {
            overlay->SetRegionInScreenSpace(static_cast<int>(index), overlay->ScreenToViewport(*box));
        }
    }
}

}  // namespace tobrins::tutorial
