/*
 * Builds the language popup's object tree and fills it with one copy of a hidden button per
 * language. PopupAwake finds by path the parts that Build named, so the paths in both must agree.
 * Setup can run again with new data, and each copy's click sends its language out through
 * languageSelected_.
 */
#include "ui/popup/settings/LanguageSelectionPopupProvider.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/ViewBinder.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/settings/LanguageOptionButtonProvider.h"

namespace tobrins::ui::popup::settings {

using platform::engine::GameObject;

void LanguageSelectionPopupProvider::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 0.9f);
    commonpopups::parts::Text(content, "Header", 560.0f, 70.0f, "LanguageSelectionPopup_Header");
    GameObject& languages = content.CreateChild("Languages");
    auto& rect = platform::ui::RectTransform::Of(languages);
    rect.SetSizeDelta({640.0f, 900.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& grid = languages.AddComponent<platform::ui::GridLayoutGroup>();
    grid.SetCellSize({300.0f, 64.0f});
    grid.SetSpacing({16.0f, 12.0f});
    GameObject& option = languages.CreateChild("Option");
    LanguageOptionButtonProvider::Build(option);
    // Used only as a source for copies, so it stays off; Setup switches each copy on.
    option.SetActive(false);
    root.AddComponent<LanguageSelectionPopupProvider>();
}

void LanguageSelectionPopupProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner(), std::string(ViewType));
    root_ = binder.Child("Content/Languages").Weak();
    option_.Reset(&binder.Component<LanguageOptionButtonProvider>("Content/Languages/Option"));
}

void LanguageSelectionPopupProvider::Setup(const LanguageSelectionPopupData& data) {
    for (const auto& button : buttons_) {
        if (LanguageOptionButtonProvider* old = button.Get()) {
            platform::engine::Destroy(old->Owner());
        }
    }
    // Cleared ahead of the early return, so Buttons() lists nothing from the previous Setup even
    // when the container or the option is gone.
    buttons_.clear();
    const auto root = root_.lock();
    LanguageOptionButtonProvider* option = option_.Get();
    if (root == nullptr || option == nullptr) {
        return;
    }
    for (const LanguageOptionData& language : data.LanguageOptionButtonData) {
        LanguageOptionButtonProvider* button = platform::engine::Instantiate(*option, *root);
        if (button == nullptr) {
            continue;
        }
        button->Owner().SetName(language.LanguageToken);
        button->Owner().SetActive(true);
        buttons_.emplace_back(button);
        button->SetIsActive(language.IsActive)
            .SetLabel(language.LanguageToken)
            .SetFlagIcon(language.FlagIcon);
        // The language is captured by value because the handler outlives the data: the settings
        // controller passes Setup a temporary.
        button->ClickStream()
            .Subscribe([this, language] {
                // One choice per opening: every button goes quiet before the choice is reported.
                for (const auto& each : buttons_) {
                    // The list is read at click time, so a click on the first button also silences
                    // those added after it in this loop.
                    if (LanguageOptionButtonProvider* quiet = each.Get()) {
                        quiet->SetIsClickActive(false);
                    }
                }
                languageSelected_.OnNext(language);
            })
            .AddTo(Owner());
    }
}

std::vector<LanguageOptionButtonProvider*> LanguageSelectionPopupProvider::Buttons() const {
    std::vector<LanguageOptionButtonProvider*> buttons;
    for (const auto& button : buttons_) {
        // Entries whose button no longer exists are skipped, so the result can be shorter than the
        // data given to Setup.
        if (LanguageOptionButtonProvider* held = button.Get()) {
            buttons.push_back(held);
        }
    }
    return buttons;
}

}  // namespace tobrins::ui::popup::settings
