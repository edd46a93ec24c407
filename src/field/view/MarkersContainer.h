#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "field/view/Marker.h"
#include "field/view/MarkersContainerMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::field::view {

// A button's badges at different places along its width, of which one, the active one, shows the
// button's badge: a sidebar button carries it on the edge that points into the screen. The
// markers are the Marker components of the container's direct children, in their order; the
// first is active until a mode is set.
class MarkersContainer : public platform::engine::Behaviour {
public:
    // A container with a marker at each edge: "LeftMarker" and "RightMarker".
    static MarkersContainer& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // Remembers the record and shows it on the active marker.
    void SetValue(const std::optional<Marker::ViewData>& value);
    void SetValue(const Marker::ViewData& value) { SetValue(std::optional<Marker::ViewData>(value)); }
    const std::optional<Marker::ViewData>& Value() const { return viewData_; }

    // RightMarker: the marker furthest right; LeftMarker: furthest left (the first of equals).
    // Any other mode throws std::out_of_range and keeps the active marker.
    void SetMode(MarkersContainerMode mode);
    // Gives the remembered record to `marker` and hides every other marker of the container.
    void SetActiveMarker(Marker* marker);
    Marker* ActiveMarker() const { return marker_.Get(); }
    // Throws std::logic_error when the container has no marker.
    std::vector<Marker*> Markers() const;

protected:
    void Start() override;

private:
    void EnsureStarted();

    platform::ui::ComponentRef<Marker> marker_;
    std::optional<Marker::ViewData> viewData_;
    bool started_ = false;
};

}  // namespace tobrins::field::view
