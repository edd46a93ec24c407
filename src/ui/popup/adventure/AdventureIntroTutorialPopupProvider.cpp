/*
 * Builds the intro popup's object tree and gives its controller two handles on the claim button:
 * the number in its label and its clicks. PopupAwake finds both by the names Build gave them, so
 * SetClaimCount has an effect only after it has run.
 */
#include "ui/popup/adventure/AdventureIntroTutorialPopupProvider.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::adventure {

void AdventureIntroTutorialPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Header", 280.0f, 80.0f, "AdventureIntro_Header");
    commonpopups::parts::Text(content, "Description", 40.0f, 280.0f, "AdventureIntro_Description");
    commonpopups::parts::LabelledButton(content, "ClaimButton", 0.0f, -260.0f, "AdventureIntro_Claim");
    root.AddComponent<AdventureIntroTutorialPopupProvider>();
    // The claim is the way out: the frame's close button would leave the compasses unclaimed.
    if (platform::engine::GameObject* close = content.FindChild("CloseButton")) {
        close->SetActive(false);
    }
}

void AdventureIntroTutorialPopupProvider::PopupAwake() {
    platform::engine::GameObject* button = Owner().FindChild("Content/ClaimButton");
    claimButton_.Reset(button != nullptr ? button->GetComponent<platform::ui::Button>() : nullptr);
    platform::engine::GameObject* label = Owner().FindChild("Content/ClaimButton/Label");
    // The text component sits on the button's Label child, not on the button itself, hence the
    // second lookup.
    claimButtonText_.Reset(label != nullptr ? label->GetComponent<tobrins::common::UILocale>() : nullptr);
    // One message covers either part missing. The two are then used independently: without the
    // label the clicks still arrive, and only the number is not set.
    if (claimButton_.Get() == nullptr || claimButtonText_.Get() == nullptr) {
        platform::log::Logger::Error("Popups> {} has no claim button at \"Content/ClaimButton\"", ViewType);
    }
}

void AdventureIntroTutorialPopupProvider::SetClaimCount(const platform::numeric::BigInteger& count) {
    if (auto* text = claimButtonText_.Get()) {
        // Only the parameter changes; the label keeps the token given in Build, so the wording
        // stays with the localization.
        text->SetParams({count.ToString()});
    }
}

platform::reactive::Observable<platform::reactive::Unit> AdventureIntroTutorialPopupProvider::OnClaimClicked()
    const {
    if (platform::ui::Button* button = claimButton_.Get()) {
        return button->OnClick();
    }
    // Lets the controller subscribe without a null check; nothing is pushed into this subject, so
    // no claim is made through it.
    return platform::reactive::Subject<platform::reactive::Unit>().AsObservable();
}

}  // namespace tobrins::ui::popup::adventure
