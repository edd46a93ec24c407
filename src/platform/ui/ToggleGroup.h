#pragma once

#include <memory>

#include <vector>

#include "platform/ui/UiBehaviour.h"

namespace tobrins::platform::ui {

class Toggle;

// Keeps at most one of its toggles on (see Toggle). Only a live group (enabled, active) rules.
class ToggleGroup : public UiBehaviour {
public:
    ToggleGroup() = default;
    // A copy starts without toggles; copied toggles join it as they are set up.
    ToggleGroup(const ToggleGroup& other) : UiBehaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}
    ~ToggleGroup() override;
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<ToggleGroup>(*this); }

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

    // Turns every toggle off, even without AllowSwitchOff.
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnOthersOff(Toggle& on, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace tobrins::platform::ui
