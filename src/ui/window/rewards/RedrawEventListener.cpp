/*
 * Turns a call of OnRedrawPage into a value on the redraw stream. Clone copies only the base, so a
 * copy has its own subject without the original's subscribers.
 */
#include "ui/window/rewards/RedrawEventListener.h"

namespace tobrins::ui::window::rewards {

RedrawEventListener::RedrawEventListener(const RedrawEventListener& other)
    : platform::engine::Behaviour(other) {}

RedrawEventListener::~RedrawEventListener() = default;

std::unique_ptr<platform::engine::Behaviour> RedrawEventListener::Clone() const {
    return std::unique_ptr<RedrawEventListener>(new RedrawEventListener(*this));
}

void RedrawEventListener::OnRedrawPage() {
    redrawStream_.OnNext();
}

}  // namespace tobrins::ui::window::rewards
