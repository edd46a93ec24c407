/*
 * Edits UTF-8 text while focused and keeps the text component and placeholder in step with it.
 * Edits pass through Set, which cuts to the limit, stores, refreshes the display and then
 * notifies. Focus starts by activation or selection and ends in DeactivateInputField, which
 * announces the final text once per edit.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

namespace tobrins::platform::ui {

namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character; any other byte starts one.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Byte length of the first `characters` code points.
std::size_t PrefixLength(std::string_view text, std::size_t characters) {
    std::size_t i = 0;
    std::size_t counted = 0;
    while (i < text.size()) {
        // A stray continuation byte at the very start counts as a character, here and in
        // CharacterCount, so both agree. For "aéb" and 2 characters the result is 3, since é takes
        // two bytes.
        if (!IsContinuation(text[i]) || i == 0) {
            if (counted == characters) {
                return i;
            }
            ++counted;
        }
        ++i;
    }
    return text.size();
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(text[i]) || i == 0) {
            ++count;
        }
    }
    return count;
}

}  // namespace

// Focus and the three subjects are left out, so a copy starts unfocused and without the original's
// subscribers.
InputField::InputField(const InputField& other)
    : Selectable(other),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      multiLine_(other.multiLine_),
      readOnly_(other.readOnly_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

void InputField::OnCloned(const engine::CloneMap& map) {
    Selectable::OnCloned(map);
    textComponent_.Remap(map);
    placeholder_ = RemapObject(placeholder_, map);
}

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ > 0) {
        text.resize(PrefixLength(text, static_cast<std::size_t>(characterLimit_)));
    }
    return text;
}

void InputField::Set(std::string text, bool notify) {
    text = Limited(std::move(text));
    // Compared after the cut, so text that differs only beyond the limit causes no notification.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    ShowText();
    if (notify) {
        changed_.OnNext(text_);
    }
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    SetText(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_.Reset(text);
    ShowText();
}

void InputField::SetPlaceholder(engine::GameObject* placeholder) {
    placeholder_ = placeholder != nullptr ? placeholder->Weak() : std::weak_ptr<engine::GameObject>{};
    ShowText();
}

void InputField::ShowText() {
    if (Text* shown = textComponent_.Get()) {
        shown->SetText(text_);
    }
    // The field does not own the placeholder. An object can still be held elsewhere after being
    // destroyed, hence both checks.
    if (const auto placeholder = placeholder_.lock(); placeholder != nullptr && !placeholder->IsDestroyed()) {
        placeholder->SetActive(text_.empty());
    }
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) {
        return;
    }
    EventSystem::Current().SetSelectedGameObject(&Owner());
    // Set here as well as in OnSelect, so focus does not hinge on the selection call leading
    // there.
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before publishing, so a subscriber that ends the edit again, or a later deselection,
    // does not announce it twice.
    focused_ = false;
    endEdit_.OnNext(text_);
}

void InputField::ProcessTextInput(std::string_view typed) {
    if (!focused_ || readOnly_ || !IsInteractable()) {
        return;
    }
    // Typing builds up a copy, so one batch of input gives at most one change notification.
    std::string next = text_;
    for (char c : typed) {
        if (c == '\r' || c == '\n') {
            if (!multiLine_) {
                // The text typed before the break is stored first, so the end of the edit
                // announces it; anything after the break is dropped.
                Set(std::move(next), true);
                DeactivateInputField();
                return;
            }
            c = '\n';
        }
        // Only the first byte of a character is checked, so an accepted one is never split. With
        // limit 3 and "ab", typing "éx" adds both bytes of é and stops at x.
        if (characterLimit_ > 0 && !IsContinuation(c) &&
            CharacterCount(next) >= static_cast<std::size_t>(characterLimit_)) {
            // Full: the rest of this character is dropped with it.
            break;
        }
        next.push_back(c);
    }
    Set(Limited(std::move(next)), true);
}

void InputField::ProcessBackspace() {
    if (!focused_ || readOnly_ || !IsInteractable() || text_.empty()) {
        return;
    }
    // Steps back to the first byte of the last character: "aé" has 3 bytes, end goes from 2 to 1,
    // and "a" remains. The empty check above keeps size() - 1 from wrapping.
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(text_[end])) {
        --end;
    }
    SetText(text_.substr(0, end));
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        ActivateInputField();
    }
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (IsInteractable()) {
        focused_ = true;
    }
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    // The end of the edit is announced before the deselection, which is published even if the
    // field was not focused.
    DeactivateInputField();
    deselected_.OnNext(text_);
}

}  // namespace tobrins::platform::ui
