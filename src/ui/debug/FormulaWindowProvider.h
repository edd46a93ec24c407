#pragma once

#include <string>
#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/window/BaseWindow.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
class InputField;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::debug {

// A window for trying formulas: a field to type one into, a field for the answer and a button
// for a controller to listen to.
//
//   FormulaWindow
//     Input    InputField
//     Output   InputField
//     Eval     Button
class FormulaWindowProvider : public window::BaseWindow {
public:
    static constexpr std::string_view ViewType = "FormulaWindowProvider";
    static constexpr std::string_view TemplateKey = "FormulaWindow";
    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }

    platform::ui::Button* EvalButton() const { return _evalButton.Get(); }
    // Empty without an input field.
    std::string GetInput() const;
    void SetOutput(std::string text);

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<platform::ui::InputField> _inputField;
    platform::ui::ComponentRef<platform::ui::InputField> _outputField;
    platform::ui::ComponentRef<platform::ui::Button> _evalButton;
};

}  // namespace tobrins::ui::debug
