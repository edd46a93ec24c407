/*
 * Makes a labelled button carry a bool: the value picks its color and label, and each click is
 * passed on as that value. Build adds the component to the button's own object, where Awake finds
 * its parts.
 */
#include "ui/popup/commonpopups/ConfirmButton.h"

#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::commonpopups {
namespace {

constexpr platform::ui::Color kGreen{0.25f, 0.7f, 0.3f, 1.0f};
constexpr platform::ui::Color kRed{0.8f, 0.25f, 0.2f, 1.0f};

}  // namespace

ConfirmButton& ConfirmButton::Build(platform::engine::GameObject& parent, const char* name, float x,
                                    float y) {
    // The No token matches value_, which starts false.
    platform::ui::Button& button = parts::LabelledButton(parent, name, x, y, std::string(NoToken));
    return button.Owner().AddComponent<ConfirmButton>();
}

void ConfirmButton::Awake() {
    back_.Reset(Owner().GetComponent<platform::ui::Image>());
    button_.Reset(Owner().GetComponent<platform::ui::Button>());
    locale_.Reset(parts::LocaleAt(Owner(), "Label", "ConfirmButton"));
    // Applied again because a SetValue made before the parts were bound could only store the
    // value.
    SetValue(value_);
}

void ConfirmButton::SetValue(bool value) {
    value_ = value;
    if (auto* back = back_.Get()) {
        back->SetColor(value ? kGreen : kRed);
    }
    if (auto* locale = locale_.Get()) {
        locale->SetNewToken(std::string(value ? OkToken : NoToken));
    }
}

platform::reactive::Observable<bool> ConfirmButton::Clicked() const {
    if (!button_) {
        return {};
    }
    // Subscribe while the value is false, then call SetValue(true), and the next click gives true.
    // The lambda holds a bare this, so the subscription must not outlive the component.
    return button_->OnClick().Select([this](const platform::reactive::Unit&) { return value_; });
}

}  // namespace tobrins::ui::popup::commonpopups
