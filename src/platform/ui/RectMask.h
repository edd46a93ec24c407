#pragma once

#include <memory>

#include "platform/ui/UiBehaviour.h"

namespace tobrins::platform::ui {

// Clips everything below its object to its rectangle: parts outside show nothing and take no
// raycast hits. A scroll view's viewport carries one, so rows scrolled out of sight cannot be
// pressed.
class RectMask : public UiBehaviour {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<RectMask>(*this); }
};

}  // namespace tobrins::platform::ui
