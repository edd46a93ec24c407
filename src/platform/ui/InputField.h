#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::ui {

class Text;

// A line (or block) of text the player edits. Pressing it while usable selects and focuses it;
// typed text arrives from the backend through ProcessTextInput and ProcessBackspace while it is
// focused. Losing the selection (a press elsewhere) or submitting (a line break in single-line
// mode) ends the edit.
//
// The character limit counts characters (code points), 0 meaning none; text beyond it is cut.
// The text component shows the text, the placeholder object is shown only while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() = default;
    InputField(const InputField& other);
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<InputField>(*this); }
    void OnCloned(const engine::CloneMap& map) override;

    const std::string& GetText() const { return text_; }
    // Cut to the limit; announces on OnValueChanged when it changed.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    // Negative limits are taken as 0; a lower limit cuts the current text (and announces it).
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    void SetPlaceholder(engine::GameObject* placeholder);

    bool IsFocused() const { return focused_; }
    // Focuses the field (and selects it) when usable.
    void ActivateInputField();
    // Ends the edit: OnEndEdit gets the text when the field was focused.
    void DeactivateInputField();

    // Typed text, UTF-8; ignored unless focused, usable and editable.
    void ProcessTextInput(std::string_view typed);
    // Removes the last character.
    void ProcessBackspace();

    reactive::Observable<std::string> OnValueChanged() const { return changed_.AsObservable(); }
    reactive::Observable<std::string> OnEndEdit() const { return endEdit_.AsObservable(); }
    reactive::Observable<std::string> OnDeselected() const { return deselected_.AsObservable(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void Set(std::string text, bool notify);
    std::string Limited(std::string text) const;
    void ShowText();

    std::string text_;
    int characterLimit_ = 0;
    bool multiLine_ = false;
    bool readOnly_ = false;
    bool focused_ = false;
    ComponentRef<Text> textComponent_;
    std::weak_ptr<engine::GameObject> placeholder_;
    reactive::Subject<std::string> changed_;
    reactive::Subject<std::string> endEdit_;
    reactive::Subject<std::string> deselected_;
};

}  // namespace tobrins::platform::ui
