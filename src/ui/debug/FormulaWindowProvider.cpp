/*
 * Builds the formula window's object tree in code and later finds its parts again by name. Build
 * creates the two fields and the button and then adds the window component; Awake resolves the
 * references, which the accessors check before use. The child names are the link between the two
 * steps, so a rename has to be made in both.
 */
#include "ui/debug/FormulaWindowProvider.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::debug {
namespace {

void FormulaWindowField(platform::engine::GameObject& root, const char* name, float y) {
    platform::engine::GameObject& field = common::parts::Child(root, name, {0.0f, y}, {900.0f, 120.0f});
    field.AddComponent<platform::ui::Image>();
    platform::engine::GameObject& label = field.CreateChild("Text");
    platform::ui::RectTransform::Of(label).StretchToParent();
    auto& text = label.AddComponent<platform::ui::Text>();
    text.SetFontSize(36.0f);
    // The label covers the whole field, so it lets presses through to the field beneath.
    text.SetRaycastTarget(false);
    // The input field shows its content through this label, so the label has to exist first.
    field.AddComponent<platform::ui::InputField>().SetTextComponent(&text);
}

}  // namespace

void FormulaWindowProvider::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).StretchToParent();
    FormulaWindowField(root, "Input", 300.0f);
    FormulaWindowField(root, "Output", 100.0f);
    platform::engine::GameObject& eval =
        common::parts::Child(root, "Eval", {0.0f, -100.0f}, {300.0f, 100.0f});
    eval.AddComponent<platform::ui::Button>().SetTargetGraphic(&eval.AddComponent<platform::ui::Image>());
    // Added last, so the children are in place whenever Awake looks for them.
    root.AddComponent<FormulaWindowProvider>();
}

void FormulaWindowProvider::Awake() {
    window::BaseWindow::Awake();
    _inputField = common::parts::ComponentAt<platform::ui::InputField>(Owner(), "Input");
    _outputField = common::parts::ComponentAt<platform::ui::InputField>(Owner(), "Output");
    _evalButton = common::parts::ComponentAt<platform::ui::Button>(Owner(), "Eval");
}

std::string FormulaWindowProvider::GetInput() const {
    const platform::ui::InputField* field = _inputField.Get();
    return field != nullptr ? field->GetText() : std::string();
}

void FormulaWindowProvider::SetOutput(std::string text) {
    // Without an output field the text is dropped silently.
    if (platform::ui::InputField* field = _outputField.Get()) {
        field->SetText(std::move(text));
    }
}

}  // namespace tobrins::ui::debug
