/*
 * Opens a balloon with localised text when the button is clicked. The click subscription is made
 * once, from Awake or from SetParts, whichever first finds an awake component with a button.
 * SetValue stores the parameters that OpenBalloon reads at click time.
 */
#include "ui/balloons/InfoButtonBalloon.h"

#include "common/Locale.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "ui/balloons/AdvancedBalloon.h"
#include "ui/balloons/BalloonManager.h"

namespace tobrins::ui::balloons {

// Copies everything except subscribed_, which stays false, so that a clone subscribes to its own
// button.
InfoButtonBalloon::InfoButtonBalloon(const InfoButtonBalloon& other)
    : platform::engine::Behaviour(other),
      itemRoot_(other.itemRoot_),
      balloonButton_(other.balloonButton_),
      balloonTarget_(other.balloonTarget_),
      infoBaloonToken_(other.infoBaloonToken_),
      localeParams_(other.localeParams_) {}

std::unique_ptr<platform::engine::Behaviour> InfoButtonBalloon::Clone() const {
    return std::unique_ptr<InfoButtonBalloon>(new InfoButtonBalloon(*this));
}

// The copied references still name the original's objects; remapping points them at the clone's
// counterparts.
void InfoButtonBalloon::OnCloned(const platform::engine::CloneMap& map) {
    itemRoot_ = platform::ui::RemapObject(itemRoot_, map);
    balloonButton_.Remap(map);
    balloonTarget_ = platform::ui::RemapObject(balloonTarget_, map);
}

void InfoButtonBalloon::SetParts(const Parts& parts) {
    itemRoot_ =
        parts.ItemRoot != nullptr ? parts.ItemRoot->Weak() : std::weak_ptr<platform::engine::GameObject>{};
    balloonButton_.Reset(parts.BalloonButton);
    balloonTarget_ = parts.BalloonTarget != nullptr ? parts.BalloonTarget->Weak()
                                                    : std::weak_ptr<platform::engine::GameObject>{};
    // Before Awake nothing is subscribed here, as Awake does it with the parts set by then.
    if (IsAwake()) {
        Subscribe();
    }
}

void InfoButtonBalloon::Awake() {
    Subscribe();
}

void InfoButtonBalloon::Subscribe() {
    platform::ui::Button* button = balloonButton_.Get();
    // With no button the flag stays false, so a later SetParts can still subscribe.
    if (subscribed_ || button == nullptr) {
        return;
    }
    subscribed_ = true;
    button->OnClick().Subscribe([this](const platform::reactive::Unit&) { OpenBalloon(); }).AddTo(Owner());
}

void InfoButtonBalloon::SetValue(const ViewData& value) {
    if (const auto root = itemRoot_.lock()) {
        root->SetActive(value.IsVisible);
    }
    localeParams_ = value.LocaleParams;
}

AdvancedBalloon* InfoButtonBalloon::OpenBalloon() {
    // A target that was never given or is gone falls back to the component's own object.
    std::shared_ptr<platform::engine::GameObject> target = balloonTarget_.lock();
    platform::engine::GameObject* anchor = target != nullptr ? target.get() : &Owner();
    // Without a current locale the raw key is shown as the text.
    const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
    const std::string text =
        locale != nullptr ? locale->GetLocale(infoBaloonToken_, localeParams_) : infoBaloonToken_;
    return BalloonManager::OpenBalloon(anchor->GetTransform().Position(), BalloonDirection::Up, text);
}

}  // namespace tobrins::ui::balloons
