/*
 * One row of a language list: a button with an active and an inactive marker, a flag and a
 * localized label. Build creates the parts as named children, and the accessors find them again by
 * name at each call, so no references are stored that could go stale. The setters return the row
 * itself for chaining and skip a part that is missing. Clicks travel from the button through
 * OnClicked, which can hold them back, to the row's own stream.
 */
#include "ui/popup/settings/LanguageOptionButtonProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::ui::popup::settings {

using platform::engine::GameObject;

LanguageOptionButtonProvider& LanguageOptionButtonProvider::Build(GameObject& root) {
    auto& rect = platform::ui::RectTransform::Of(root);
    rect.SetSizeDelta({300.0f, 64.0f});
    auto& background = root.AddComponent<platform::ui::Image>();
    root.AddComponent<platform::ui::Button>().SetTargetGraphic(&background);
    // Both markers cover the full row at the same size, and SetIsActive shows one of them. Build
    // leaves both on, so a new row needs that call before it is shown.
    for (const char* state : {"Active", "Inactive"}) {
        GameObject& marker = root.CreateChild(state);
        platform::ui::RectTransform::Of(marker).SetSizeDelta({300.0f, 64.0f});
        // The markers, flag and label take no raycasts, so a tap anywhere on the row reaches the
        // background image that the button uses.
        marker.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    }
    GameObject& flag = root.CreateChild("Flag");
    auto& flagRect = platform::ui::RectTransform::Of(flag);
    flagRect.SetSizeDelta({56.0f, 40.0f});
    flagRect.SetAnchoredPosition({-110.0f, 0.0f});
    flag.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    GameObject& label = root.CreateChild("Label");
    auto& labelRect = platform::ui::RectTransform::Of(label);
    labelRect.SetSizeDelta({200.0f, 56.0f});
    labelRect.SetAnchoredPosition({40.0f, 0.0f});
    label.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    label.AddComponent<tobrins::common::UILocale>();
    // Added after the button and the children, so Awake finds the button to subscribe to.
    return root.AddComponent<LanguageOptionButtonProvider>();
}

// Nothing needs rebinding in the copy, because the parts are looked up by name under whichever
// object owns it.
std::unique_ptr<platform::engine::Behaviour> LanguageOptionButtonProvider::Clone() const {
    // A copy starts as a new button: no subscribers and clicks reported.
    return std::make_unique<LanguageOptionButtonProvider>();
}

void LanguageOptionButtonProvider::Awake() {
    if (platform::ui::Button* button = Button()) {
        // The handler captures this, so the subscription is tied to the owning object and ends
        // with it.
        button->OnClick().Subscribe([this] { OnClicked(); }).AddTo(Owner());
    }
}

GameObject* LanguageOptionButtonProvider::Part(const char* path) const {
    // The cast lets const getters share this lookup; it changes nothing itself, but it does hand
    // out a mutable part.
    return const_cast<GameObject&>(Owner()).FindChild(path);
}

// The markers are set as opposites: true turns "Active" on and "Inactive" off, false the reverse.
LanguageOptionButtonProvider& LanguageOptionButtonProvider::SetIsActive(bool isActive) {
    if (GameObject* active = Part("Active")) {
        active->SetActive(isActive);
    }
    if (GameObject* inactive = Part("Inactive")) {
        inactive->SetActive(!isActive);
    }
    return *this;
}

// Takes a locale token, not finished text; the label's UILocale does the translation.
LanguageOptionButtonProvider& LanguageOptionButtonProvider::SetLabel(std::string languageToken) {
    if (tobrins::common::UILocale* label = Label()) {
        label->SetNewToken(std::move(languageToken));
    }
    return *this;
}

LanguageOptionButtonProvider& LanguageOptionButtonProvider::SetFlagIcon(
    std::optional<platform::assets::Sprite> sprite) {
    if (platform::ui::Image* flag = Flag()) {
        flag->SetSprite(std::move(sprite));
    }
    return *this;
}

void LanguageOptionButtonProvider::OnClicked() {
    // While the flag is off the click is dropped, not queued, so subscribers do not get it later.
    if (isClickActive_) {
        clicks_.OnNext(platform::reactive::Unit{});
    }
}

// The marker itself is the state, with no separate field to keep in step; a row without the marker
// counts as not active.
bool LanguageOptionButtonProvider::IsActiveShown() const {
    const GameObject* active = Part("Active");
    return active != nullptr && active->ActiveSelf();
}

tobrins::common::UILocale* LanguageOptionButtonProvider::Label() const {
    GameObject* label = Part("Label");
    return label != nullptr ? label->GetComponent<tobrins::common::UILocale>() : nullptr;
}

platform::ui::Image* LanguageOptionButtonProvider::Flag() const {
    GameObject* flag = Part("Flag");
    return flag != nullptr ? flag->GetComponent<platform::ui::Image>() : nullptr;
}

platform::ui::Button* LanguageOptionButtonProvider::Button() const {
    return const_cast<GameObject&>(Owner()).GetComponent<platform::ui::Button>();
}

}  // namespace tobrins::ui::popup::settings
