#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "common/Int2.h"
#include "platform/ui/Vector2.h"
#include "tutorial/nodes/activities/TutorialHandActivity.h"

namespace tobrins::tutorial {

// The drag gesture between two cells of the field: the hand's origin sits on the start cell
// (followed every frame), the gesture runs from there to the end cell as it was at the start.
template <typename T>
class DragAnimationActivityBase : public TutorialHandActivity<T> {
public:
    virtual common::Int2 GridPositionFrom() const = 0;
    virtual common::Int2 GridPositionTo() const = 0;

protected:
    DragAnimationActivityBase(std::shared_ptr<const T> data, TutorialProviderPool& pool,
                              TutorialUiLayers layers, WorldCameraSource worldCamera)
        : TutorialHandActivity<T>(std::move(data), layers, pool), worldCamera_(std::move(worldCamera)) {}

    bool BehindHud() const override { return this->Data().BehindHud; }

    void Start(TutorialHand& hand) override {
        const auto from = CellToItems(GridPositionFrom());
        const auto to = CellToItems(GridPositionTo());
        hand.DragAndDropHand(from.value_or(platform::ui::Vector2{}), to.value_or(platform::ui::Vector2{}),
                             this->Data().FastAnimation);
        if (from.has_value()) {
            TutorialHandPlacement::SetAnchoredPosition(hand.Owner(), *from);
        }
    }

    void Follow(TutorialHand& hand) override {
        if (const auto from = CellToItems(GridPositionFrom())) {
            TutorialHandPlacement::SetAnchoredPosition(hand.Owner(), *from);
        }
    }

private:
    std::optional<platform::ui::Vector2> CellToItems(common::Int2 cell) const {
        return TutorialHandPlacement::CellToItems(this->Layers().view, worldCamera_, cell);
    }

    WorldCameraSource worldCamera_;
};

}  // namespace tobrins::tutorial
