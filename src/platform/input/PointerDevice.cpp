/*
 * Filters raw reports into a consistent sequence for each pointer and publishes it. down_ holds
 * the pressed pointers with their last position and button; it is updated before each sample goes
 * out, so a listener asking IsDown() or Position() gets the state the sample describes.
 */
#include "platform/input/PointerDevice.h"

#include <atomic>
#include <cmath>

#include "platform/log/Logger.h"

namespace tobrins::platform::input {

namespace {

// Read only when a pointer goes down, so switching it off leaves the pointers already down as they
// are.
std::atomic<bool> multiTouchEnabled{true};

}  // namespace

void PointerDevice::SetMultiTouchEnabled(bool enabled) {
    multiTouchEnabled.store(enabled);
}

bool PointerDevice::IsMultiTouchEnabled() {
    return multiTouchEnabled.load();
}

bool PointerDevice::Accepts(ui::Vector2 position, const char* what) const {
    // A NaN or infinite coordinate would spread into every delta and distance computed from it.
    if (std::isfinite(position.x) && std::isfinite(position.y)) {
        return true;
    }
    log::Logger::Warning("Input> a pointer {} at ({}, {}) is refused", what, position.x, position.y);
    return false;
}

void PointerDevice::Down(ui::Vector2 position, int pointerId, ui::PointerButton button) {
    if (!Accepts(position, "press")) {
        return;
    }
    // The pointer that is already down is let through, so its repeated press reaches the release
    // below.
    if (!IsMultiTouchEnabled() && !down_.empty() && !down_.contains(pointerId)) {
        return;
    }
    if (const auto found = down_.find(pointerId); found != down_.end()) {
        // Copied because the erase invalidates found. The release carries the button of the old
        // press, not of the new one.
        const ui::Vector2 last = found->second.position;
        const ui::PointerButton lastButton = found->second.button;
        down_.erase(found);
        Publish({PointerPhase::Up, last, pointerId, lastButton});
    }
    down_.insert_or_assign(pointerId, Pressed{position, button});
    Publish({PointerPhase::Down, position, pointerId, button});
}

void PointerDevice::Move(ui::Vector2 position, int pointerId) {
    const auto found = down_.find(pointerId);
    // The lookup comes first, so a hovering mouse at a bad point logs no warning.
    if (found == down_.end() || !Accepts(position, "move")) {
        return;
    }
    found->second.position = position;
    // The sample is complete before any listener runs, so it does not matter if one of them erases
    // the entry behind found.
    Publish({PointerPhase::Move, position, pointerId, found->second.button});
}

void PointerDevice::Up(ui::Vector2 position, int pointerId) {
    const auto found = down_.find(pointerId);
    if (found == down_.end()) {
        return;
    }
    // A pointer must not stay down for ever because of one bad report: it lifts where it last was.
    if (!Accepts(position, "release")) {
        position = found->second.position;
    }
    const ui::PointerButton button = found->second.button;
    down_.erase(found);
    Publish({PointerPhase::Up, position, pointerId, button});
}

std::optional<ui::Vector2> PointerDevice::Position(int pointerId) const {
    const auto found = down_.find(pointerId);
    if (found == down_.end()) {
        return std::nullopt;
    }
    return found->second.position;
}

}  // namespace tobrins::platform::input
