/*
 * Subscribes to the engine button on the view's own object and passes its clicks to the receiver
 * set by SetClicked. Awake and Button both go through EnsureCreated, so a view can be used before
 * it wakes. A click runs through HandleClick, which may drop it on the word of the shared touch
 * source, then through the virtual OnButtonClickInternal, where a subclass can change what is
 * reported.
 */
#include "ui/window/gamehud/HudButtonBase.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace tobrins::ui::window::gamehud {
namespace {

HudButtonBase::TouchSource& HudButtonTouchSource() {
    static HudButtonBase::TouchSource source;
    return source;
}

}  // namespace

// Takes over the automation data alone: the copy starts without a receiver and not yet created, so
// it finds and subscribes to its own button, not the original's.
HudButtonBase::HudButtonBase(const HudButtonBase& other) : common::AutoTestBehaviour() {
    SetAutoTestData(other.AutoTestData());
}

HudButtonBase::~HudButtonBase() {
    clickSubscription_.Dispose();
}

std::unique_ptr<platform::engine::Behaviour> HudButtonBase::Clone() const {
    return std::unique_ptr<HudButtonBase>(new HudButtonBase(*this));
}

void HudButtonBase::SetTouchSource(TouchSource source) {
    HudButtonTouchSource() = std::move(source);
}

void HudButtonBase::Awake() {
    EnsureCreated();
}

void HudButtonBase::EnsureCreated() const {
    if (created_) {
        return;
    }
    // Set before OnCreate runs, so an override that calls Button() there does not start the
    // creation again.
    created_ = true;
    // The creation step changes only the view's own references.
    const_cast<HudButtonBase*>(this)->OnCreate();
}

void HudButtonBase::OnCreate() {
    button_.Reset(Owner().GetComponent<platform::ui::Button>());
    if (auto* button = button_.Get()) {
        clickSubscription_ =
            button->OnClick().Subscribe([this](const platform::reactive::Unit&) { HandleClick(); });
    }
}

platform::ui::Button* HudButtonBase::Button() const {
    EnsureCreated();
    return button_.Get();
}

void HudButtonBase::SetIsVisible(bool isVisible) {
    Owner().SetActive(isVisible);
}

void HudButtonBase::SetIsInteractable(bool isInteractable) {
    if (auto* button = Button()) {
        button->SetInteractable(isInteractable);
    }
}

void HudButtonBase::HandleClick() {
    // A finger lifted while another still touches the screen presses no HUD button.
    if (const TouchSource& source = HudButtonTouchSource(); source) {
        const HudTouches touches = source();
        // A plain tap gives Count 1 with FirstEnded true and passes; two touches with the first
        // one ended give 2 and true, and the click is dropped.
        if (touches.Count >= 2 && touches.FirstEnded) {
            return;
        }
    }
    OnButtonClickInternal();
}

void HudButtonBase::OnButtonClickInternal() {
    clicked_.OnNext(platform::reactive::Unit{});
}

}  // namespace tobrins::ui::window::gamehud
