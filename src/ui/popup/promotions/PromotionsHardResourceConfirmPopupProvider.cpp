/*
 * Builds the gem payment confirmation and wires its confirm button. Build lays out the frame,
 * header and button, and PopupAwake later finds the button and its label by path. Show then puts
 * the price in the label and makes a click close the popup, while ConfirmButtonStream hands the
 * same clicks to the caller.
 */
#include "ui/popup/promotions/PromotionsHardResourceConfirmPopupProvider.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::promotions {

void PromotionsHardResourceConfirmPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Header", 120.0f, 80.0f, "PromotionsHardResourceConfirmPopup_Title");
    commonpopups::parts::LabelledButton(content, "ConfirmButton", 0.0f, -120.0f, "SimpleText");
    root.AddComponent<PromotionsHardResourceConfirmPopupProvider>();
}

void PromotionsHardResourceConfirmPopupProvider::PopupAwake() {
    // The path must match the object names Build creates. A missing button is logged once here;
    // Show and ConfirmButtonStream then work with a null reference.
    platform::engine::GameObject* confirm = Owner().FindChild("Content/ConfirmButton");
    confirmButton_.Reset(confirm != nullptr ? confirm->GetComponent<platform::ui::Button>() : nullptr);
    if (confirmButton_.Get() == nullptr) {
        platform::log::Logger::Error("Popups> {} has no button at \"Content/ConfirmButton\"", ViewType);
    }
    buttonText_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/ConfirmButton/Label", ViewType));
}

// Call it once per opened popup, since each call adds another closing subscription to the button.
void PromotionsHardResourceConfirmPopupProvider::Show(const std::string& text) {
    if (tobrins::common::UILocale* label = buttonText_.Get(); label != nullptr) {
        label->SetParams({text});
    }
    // Added before any caller listens, so the popup is closing when the caller pays.
    if (platform::ui::Button* button = confirmButton_.Get(); button != nullptr) {
        button->OnClick().Subscribe([this](const platform::reactive::Unit&) { Close(); }).AddTo(*this);
    }
}

platform::reactive::Observable<platform::reactive::Unit>
PromotionsHardResourceConfirmPopupProvider::ConfirmButtonStream() const {
    platform::ui::Button* button = confirmButton_.Get();
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

}  // namespace tobrins::ui::popup::promotions
