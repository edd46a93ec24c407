#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Vector3.h"
#include "platform/ui/ComponentRef.h"
#include "ui/tooltip/Tooltip.h"

namespace tobrins::platform::ui {
class Text;
}

namespace tobrins::ui::tooltip {

// A tooltip on a text with an inline icon: the balloon points at the first icon of the text,
// at the edge its direction gives. A text without icons ignores clicks.
class TooltipTextSprite : public Tooltip {
public:
    TooltipTextSprite() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetTarget(platform::ui::Text* target);

    // Where the balloon would point: none without a text or an icon in it.
    std::optional<platform::engine::Vector3> TooltipPosition() const;

    void OnPointerClick(platform::ui::PointerEventData& eventData) override;

private:
    TooltipTextSprite(const TooltipTextSprite& other) = default;

    platform::ui::ComponentRef<platform::ui::Text> target_;
};

}  // namespace tobrins::ui::tooltip
