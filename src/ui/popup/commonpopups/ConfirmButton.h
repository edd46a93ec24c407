#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::commonpopups {

// One answer button of the confirmation popup: green with "OK" when it answers true, red with "No"
// when it answers false. Its parts: "Label" (the text) on a button with its background.
class ConfirmButton : public platform::engine::Behaviour {
public:
    static constexpr std::string_view OkToken = "AuthorizationPopup_OkButton";
    static constexpr std::string_view NoToken = "AuthorizationPopup_NoButton";

    static ConfirmButton& Build(platform::engine::GameObject& parent, const char* name, float x, float y);

    bool Value() const { return value_; }
    void SetValue(bool value);
    // Each click, as the button's value at that moment.
    platform::reactive::Observable<bool> Clicked() const;
    platform::ui::Button* Button() const { return button_.Get(); }

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<platform::ui::Image> back_;
    platform::ui::ComponentRef<platform::ui::Button> button_;
    platform::ui::ComponentRef<tobrins::common::UILocale> locale_;
    bool value_ = false;
};

}  // namespace tobrins::ui::popup::commonpopups
