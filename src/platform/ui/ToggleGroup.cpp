/*
 * Keeps the list of joined toggles and switches them off on request. Toggle::Set calls
 * TurnOthersOff after a toggle goes on, and the group answers by calling Set(false) on the rest,
 * which never leads back here because only turning on does.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>
#include <iterator>

#include "platform/ui/Toggle.h"

namespace tobrins::platform::ui {

ToggleGroup::~ToggleGroup() {
    for (Toggle* toggle : toggles_) {
        // Toggles that outlive the group must forget it, or their destructors would unregister
        // from freed memory.
        toggle->group_ = nullptr;
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* toggle) { return toggle->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on),
                 [](const Toggle* toggle) { return toggle->IsOn(); });
    return on;
}

void ToggleGroup::TurnOthersOff(Toggle& on, bool notify) {
    const bool allowed = allowSwitchOff_;
    // Toggle::Set refuses to go off while this flag is false in a live group, so it is raised for
    // the loop and put back afterwards.
    allowSwitchOff_ = true;
    // A copy: a value handler may move toggles between groups.
    const std::vector<Toggle*> toggles = toggles_;
    for (Toggle* toggle : toggles) {
        if (toggle != &on && std::find(toggles_.begin(), toggles_.end(), toggle) != toggles_.end()) {
            toggle->Set(false, notify);
        }
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    allowSwitchOff_ = true;
    const std::vector<Toggle*> toggles = toggles_;
    for (Toggle* toggle : toggles) {
        // The pointer is only compared until it is found in the current list, since a handler may
        // have destroyed the toggle, whose destructor unregisters it.
        if (std::find(toggles_.begin(), toggles_.end(), toggle) != toggles_.end()) {
            toggle->Set(false, notify);
        }
    }
    allowSwitchOff_ = allowed;
}

}  // namespace tobrins::platform::ui
