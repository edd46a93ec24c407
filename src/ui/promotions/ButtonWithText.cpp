/*
 * Joins a price button and its label and keeps the click subscriptions made through it in one
 * collection, so that Dispose or an assignment drops them together. A copy refers to the same
 * parts until Remap points it at those of a cloned tree.
 */
#include "ui/promotions/ButtonWithText.h"

#include <utility>

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"

namespace tobrins::ui::promotions {

ButtonWithText::ButtonWithText(platform::ui::Button* button, tobrins::common::UILocale* text)
    : button_(button), text_(text) {}

ButtonWithText::ButtonWithText(const ButtonWithText& other) : button_(other.button_), text_(other.text_) {}

ButtonWithText& ButtonWithText::operator=(const ButtonWithText& other) {
    if (this != &other) {
        // These listeners sit on the old button and would go on calling back after the switch.
        // Assigning an object to itself skips this and keeps them.
        listeners_.Clear();
        button_ = other.button_;
        text_ = other.text_;
    }
    return *this;
}

void ButtonWithText::Remap(const platform::engine::CloneMap& map) {
    button_.Remap(map);
    text_.Remap(map);
}

// Tests the button's own active flag, not that of its parents.
bool ButtonWithText::IsShown() const {
    const platform::ui::Button* button = Button();
    return button != nullptr && button->Owner().ActiveSelf();
}

void ButtonWithText::Initilize(const std::string& text) {
    platform::ui::Button* button = Button();
    if (button == nullptr) {
        platform::log::Logger::Error("_button is not set in PromotionViewPriceButtonsGroup.ButtonWithText!");
        return;
    }
    button->Owner().SetActive(true);
    // The label is optional: without it the button is still shown.
    if (tobrins::common::UILocale* label = Text(); label != nullptr) {
        label->SetParams({tobrins::common::LocaleArgument(text)});
    }
}

void ButtonWithText::Hide() {
    if (platform::ui::Button* button = Button(); button != nullptr) {
        button->Owner().SetActive(false);
    }
}

void ButtonWithText::SetTextColor(platform::ui::Color color) {
    if (tobrins::common::UILocale* label = Text(); label != nullptr) {
        label->SetColor(color);
    }
}

void ButtonWithText::OnClick(std::function<void()> onClick) {
    platform::ui::Button* button = Button();
    if (button == nullptr) {
        return;
    }
    // Callbacks add up: two calls without a Dispose between them give two callbacks for each
    // click.
    listeners_.Add(button->OnClick().Subscribe(
        [onClick = std::move(onClick)](const platform::reactive::Unit&) { onClick(); }));
}

void ButtonWithText::Dispose() {
    listeners_.Clear();
}

}  // namespace tobrins::ui::promotions
