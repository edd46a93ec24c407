#pragma once

#include "common/VisualState.h"

namespace tobrins::platform::ui {
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::field::view {

// An overlay that shows how long its entity still takes and how far it got: the time text and the
// fill of the bar that belong to the entity's visual state (none when the overlay lacks them).
class IRemainingTimeUiProvider {
public:
    virtual ~IRemainingTimeUiProvider() = default;
    virtual platform::ui::Text* RemainingTimeText(common::VisualState state) const = 0;
    virtual platform::ui::Image* RemainingTimeProgressBar(common::VisualState state) const = 0;
};

}  // namespace tobrins::field::view
