/*
 * Keeps one badge record and shows it on one of several child markers. SetValue stores the record
 * and passes it to the active marker; SetMode picks a marker by its horizontal position and hands
 * it to SetActiveMarker, which moves the record there and hides the rest. The markers are listed
 * afresh from the children on each such change. Whichever of these calls comes first also counts
 * as the start.
 */
#include "field/view/MarkersContainer.h"

#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::field::view {

MarkersContainer& MarkersContainer::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parent.CreateChild(name);
    platform::ui::RectTransform::Of(root).StretchToParent();
    Marker::Build(root, "LeftMarker");
    Marker::Build(root, "RightMarker");
    // The badges sit on the button's upper corners.
    if (auto* left = root.FindChild("LeftMarker")) {
        platform::ui::RectTransform::Of(*left).SetAnchoredPosition({-40.0f, 40.0f});
    }
    if (auto* right = root.FindChild("RightMarker")) {
        platform::ui::RectTransform::Of(*right).SetAnchoredPosition({40.0f, 40.0f});
    }
    return root.AddComponent<MarkersContainer>();
}

// Only the record is copied, since the active marker belongs to the source's children. The copy
// begins with its own first marker and shows the record there.
std::unique_ptr<platform::engine::Behaviour> MarkersContainer::Clone() const {
    auto copy = std::make_unique<MarkersContainer>();
    copy->viewData_ = viewData_;
    return copy;
}

std::vector<Marker*> MarkersContainer::Markers() const {
    std::vector<Marker*> markers;
    for (platform::engine::GameObject* child : Owner().Children()) {
        if (child == nullptr || child->IsDestroyed()) {
            continue;
        }
        if (auto* marker = child->GetComponent<Marker>()) {
            markers.push_back(marker);
        }
    }
    // Because an empty list never gets out, callers may use front() without a check.
    if (markers.empty()) {
        throw std::logic_error("Sequence contains no elements");
    }
    return markers;
}

// Does nothing when the container was used earlier, so a marker chosen before activation is kept.
void MarkersContainer::Start() {
    EnsureStarted();
}

void MarkersContainer::EnsureStarted() {
    if (started_) {
        return;
    }
    // The view is often filled before it is first activated: the first use counts as its start.
    started_ = true;
    SetActiveMarker(Markers().front());
}

void MarkersContainer::SetValue(const std::optional<Marker::ViewData>& value) {
    // Must come first: the start hides all but the first marker and sets the active one, which
    // then receives the new record below.
    EnsureStarted();
    viewData_ = value;
    if (auto* marker = marker_.Get()) {
        marker->SetValue(value);
    }
}

void MarkersContainer::SetMode(MarkersContainerMode mode) {
    // Checked before anything is touched, so a wrong mode leaves the container as it was.
    if (mode != MarkersContainerMode::LeftMarker && mode != MarkersContainerMode::RightMarker) {
        throw std::out_of_range("value: Invalid MarkersContainerMode: " +
                                std::to_string(static_cast<int>(mode)));
    }
    EnsureStarted();
    const std::vector<Marker*> markers = Markers();
    Marker* chosen = markers.front();
    for (Marker* marker : markers) {
        const float x = marker->Owner().GetTransform().localPosition.x;
        const float best = chosen->Owner().GetTransform().localPosition.x;
        // The comparison is strict, so of equal positions the earlier child wins. With markers at
        // x -40 and 40, RightMarker starts from -40 and moves on to 40, while LeftMarker stays at
        // -40.
        if (mode == MarkersContainerMode::RightMarker ? x > best : x < best) {
            chosen = marker;
        }
    }
    SetActiveMarker(chosen);
}

void MarkersContainer::SetActiveMarker(Marker* marker) {
    // An explicit choice counts as the start; otherwise a later Start would put the first marker
    // back.
    started_ = true;
    for (Marker* listed : Markers()) {
        // Passing no record hides a marker. A null argument matches none of the listed ones, so it
        // hides them all.
        listed->SetValue(listed == marker ? viewData_ : std::nullopt);
    }
    // A marker outside the list is made active too; it is not given the record here.
    marker_.Reset(marker);
}

}  // namespace tobrins::field::view
