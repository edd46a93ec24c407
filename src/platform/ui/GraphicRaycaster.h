#pragma once

#include <memory>

#include <vector>

#include "platform/ui/RaycastResult.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui {

class Canvas;

// Makes the graphics of the canvas on its object hittable by UI raycasts. It covers the
// graphics whose nearest canvas is that canvas; a nested canvas needs a raycaster of its own.
//
// A graphic is hit when it is enabled and a raycast target on an active object, the point lies
// in its screen rectangle and inside every RectMask above it, every canvas group above lets
// raycasts through, and its own IsRaycastLocationValid agrees. A disabled canvas on the way
// down hides its whole subtree.
//
// Raycast is virtual so a raycaster can filter what the standard one finds.
class GraphicRaycaster : public UiBehaviour {
public:
    GraphicRaycaster();
    GraphicRaycaster(const GraphicRaycaster& other);
    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<GraphicRaycaster>(*this);
    }
    ~GraphicRaycaster() override;

    Canvas* GetCanvas() const;

    // Appends the hits at the point, in hierarchy order.
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);

    // Every raycaster that exists, live or not, in creation order.
    static const std::vector<GraphicRaycaster*>& All();
};

}  // namespace tobrins::platform::ui
