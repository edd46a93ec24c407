/*
 * Holds an on/off value and routes its changes through Set, which checks the group's rule, stores
 * the value, updates the graphic, lets the group turn the others off and then announces it. Toggle
 * and group point at each other with raw pointers, so joining, leaving and destruction must update
 * both sides.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace tobrins::platform::ui {

// The source's group is only remembered; group_ stays null until OnCloned, so a copy destroyed
// before that has nothing to unregister from.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), isOn_(other.isOn_), originalGroup_(other.group_), graphic_(other.graphic_) {}

void Toggle::OnCloned(const engine::CloneMap& map) {
    Selectable::OnCloned(map);
    graphic_.Remap(map);
    ToggleGroup* group = map.Map(originalGroup_);
    originalGroup_ = nullptr;
    if (group != nullptr) {
        group_ = group;
        group_->Register(*this);
    }
}

Toggle::~Toggle() {
    if (group_ != nullptr) {
        group_->Unregister(*this);
    }
}

bool Toggle::InLiveGroup() const {
    return group_ != nullptr && group_->IsActiveAndEnabled();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) {
        return;
    }
    if (group_ != nullptr) {
        group_->Unregister(*this);
    }
    group_ = group;
    if (group_ != nullptr) {
        group_->Register(*this);
        if (isOn_ && InLiveGroup()) {
            group_->TurnOthersOff(*this, true);
        }
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_.Reset(graphic);
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* graphic = graphic_.Get()) {
        graphic->SetEnabled(isOn_);
    }
}

void Toggle::Set(bool isOn, bool notify) {
    if (isOn_ == isOn) {
        return;
    }
    if (!isOn && InLiveGroup() && !group_->AllowSwitchOff()) {
        // The last toggle on stays on; any other one cannot be on at the same time.
        return;
    }
    // Stored before the group acts, so handlers of the other toggles already see this one on. With
    // A on and B pressed, A announces false first, then B announces true.
    isOn_ = isOn;
    ShowState();
    if (isOn_ && InLiveGroup()) {
        group_->TurnOthersOff(*this, notify);
    }
    if (notify) {
        changes_.OnNext(isOn_);
    }
}

bool Toggle::Press() {
    if (!IsInteractable()) {
        return false;
    }
    SetIsOn(!isOn_);
    return true;
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        Press();
    }
}

}  // namespace tobrins::platform::ui
