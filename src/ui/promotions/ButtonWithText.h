#pragma once

#include <functional>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/ui/Color.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class CloneMap;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::promotions {

// A price button of an offer and its label; either may be unset on a template.
class ButtonWithText {
public:
    ButtonWithText() = default;
    ButtonWithText(platform::ui::Button* button, tobrins::common::UILocale* text);
    // A copy takes the parts, never the listeners.
    ButtonWithText(const ButtonWithText& other);
    ButtonWithText& operator=(const ButtonWithText& other);

    void Remap(const platform::engine::CloneMap& map);

    platform::ui::Button* Button() const { return button_.Get(); }
    tobrins::common::UILocale* Text() const { return text_.Get(); }
    bool HasButton() const { return Button() != nullptr; }
    bool IsShown() const;

    // Shows the button with the text as its label's one parameter. A button that is not set is
    // logged.
    void Initilize(const std::string& text);
    void Hide();
    void SetTextColor(platform::ui::Color color);
    // Calls back on each click until Dispose.
    void OnClick(std::function<void()> onClick);
    // Removes every click listener added through OnClick.
    void Dispose();

private:
    platform::ui::ComponentRef<platform::ui::Button> button_;
    platform::ui::ComponentRef<tobrins::common::UILocale> text_;
    platform::reactive::CompositeDisposable listeners_;
};

}  // namespace tobrins::ui::promotions
