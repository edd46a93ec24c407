/*
 * Lets the player pick a feedback theme: shows translated names in a dropdown and gives back the
 * theme key behind the chosen one. SetOptions fills the dropdown and an index-to-theme map in the
 * same order; GetTheme and the state flag both read that map. Awake must have resolved the
 * dropdown first, otherwise SetOptions returns without doing anything.
 */
#include "ui/popup/feedback/FeedbackDropdownField.h"

#include <vector>

#include "common/Locale.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/popup/feedback/FeedbackThemeOptionBackgroundSetter.h"

namespace tobrins::ui::popup::feedback {
namespace feedback_dropdown_field {

// With no Locale instance the key itself is returned, so the option still has a text.
std::string LocaleText(const std::string& key) {
    const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
    return locale != nullptr ? locale->GetLocale(key) : key;
}

}  // namespace feedback_dropdown_field

FeedbackDropdownField& FeedbackDropdownField::Build(platform::engine::GameObject& parent, const char* name,
                                                    float y) {
    platform::engine::GameObject& field = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(field);
    // The field stretches with its parent from 8% to 92% of the width, and the zero width below
    // adds nothing to that: a parent 500 wide gives a field 420 wide.
    rect.SetAnchors({0.08f, 0.5f}, {0.92f, 0.5f});
    rect.SetSizeDelta({0.0f, 60.0f});
    rect.SetAnchoredPosition({0.0f, y});
    auto& background = field.AddComponent<platform::ui::Image>();
    auto& dropdown = field.AddComponent<platform::ui::Dropdown>();
    dropdown.SetTargetGraphic(&background);

    platform::engine::GameObject& caption = field.CreateChild("Caption");
    platform::ui::RectTransform::Of(caption).StretchToParent();
    auto& captionText = caption.AddComponent<platform::ui::Text>();
    // The caption and the placeholder stretch over the whole field, so both are kept out of
    // raycasts and presses reach the background, the dropdown's target graphic.
    captionText.SetRaycastTarget(false);
    dropdown.SetCaptionText(&captionText);

    platform::engine::GameObject& placeholder = field.CreateChild("Placeholder");
    platform::ui::RectTransform::Of(placeholder).StretchToParent();
    placeholder.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    placeholder.AddComponent<tobrins::common::UILocale>().Token = kPlaceholderToken;
    dropdown.SetPlaceholder(&placeholder);

    return field.AddComponent<FeedbackDropdownField>();
}

void FeedbackDropdownField::Awake() {
    dropdown_.Reset(Owner().GetComponent<platform::ui::Dropdown>());
}

void FeedbackDropdownField::OnDestroy() {
    subscriptions_.Dispose();
}

void FeedbackDropdownField::SetOptions(const platform::json::OrderedMap<std::string, std::string>& options) {
    platform::ui::Dropdown* dropdown = dropdown_.Get();
    if (dropdown == nullptr) {
        return;
    }
    dropdown->ClearOptions();
    themeIndexes_.clear();
    // Drops the listener of an earlier call, so that repeated calls do not pile up listeners.
    // Clear, not Dispose, because the same container takes the new subscription below.
    subscriptions_.Clear();
    std::vector<std::string> texts;
    int index = 0;
    for (const auto& [theme, localeKey] : options) {
        texts.push_back(feedback_dropdown_field::LocaleText(localeKey));
        // The index counts in step with the texts. With "Payments" as the first theme, option 0
        // shows its translated text and maps back to "Payments".
        themeIndexes_[index++] = theme;
    }
    dropdown->AddOptions(texts);
    dropdown->OnValueChanged()
        .Subscribe([this](const int& value) { state_.SetValue(themeIndexes_.contains(value)); })
        .AddTo(subscriptions_);
    // No theme is stored under -1, so nothing counts as chosen until the player picks an option.
    dropdown->SetValue(-1);
    // Set directly as well, so that the flag does not depend on SetValue reporting a change.
    state_.SetValue(false);
    dropdown->RefreshShownValue();
}

std::string FeedbackDropdownField::GetTheme() const {
    const platform::ui::Dropdown* dropdown = dropdown_.Get();
    if (dropdown == nullptr) {
        return {};
    }
    const auto found = themeIndexes_.find(dropdown->Value());
    // A value without a theme, such as the -1 set by SetOptions, gives an empty string.
    return found != themeIndexes_.end() ? found->second : std::string();
}

void FeedbackDropdownField::Update() {
    // The list's options are made when it opens; each gets the chosen-theme background on its start.
    platform::engine::GameObject* list = Owner().FindChild("Dropdown List");
    if (list == nullptr) {
        return;
    }
    for (platform::engine::GameObject* item : list->Children()) {
        // This runs every frame while the list is open; the check keeps an item from getting a
        // second setter.
        if (item->GetComponent<FeedbackThemeOptionBackgroundSetter>() == nullptr) {
            item->AddComponent<FeedbackThemeOptionBackgroundSetter>();
        }
    }
}

}  // namespace tobrins::ui::popup::feedback
