/*
 * Holds the layout, the texts and the claim handling that the offline-income popups share. A
 * view's static Build calls BuildCommon, and PopupAwake later finds those parts by name. Claim
 * buttons registered through AddClaimButton feed one stream, which fires at most once in the
 * popup's life.
 */
#include "ui/popup/offlineincome/AbstractOfflineIncomePopupProvider.h"

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::offlineincome {

// Returns the content so that a view can add its own parts; claimX leaves room for another button
// beside the claim.
platform::engine::GameObject& AbstractOfflineIncomePopupProvider::BuildCommon(
    platform::engine::GameObject& root, const char* headerKey, const char* claimKey, float claimX) {
    platform::engine::GameObject& content = BuildFrame(root, 0.5f);
    commonpopups::parts::Text(content, "Header", 300.0f, 60.0f, headerKey);
    commonpopups::parts::Text(content, "PassedTimeText", 200.0f, 60.0f, PassedTimeKey);
    commonpopups::parts::Text(content, "EarnedText", 100.0f, 60.0f, EarnedKey);
    commonpopups::parts::LabelledButton(content, "ClaimButton", claimX, -40.0f, claimKey);
    return content;
}

void AbstractOfflineIncomePopupProvider::PopupAwake() {
    earnedText_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/EarnedText", ViewType));
    passedTimeText_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/PassedTimeText", ViewType));
    platform::engine::GameObject* claim = Owner().FindChild("Content/ClaimButton");
    // A missing claim button arrives as null, which AddClaimButton ignores.
    AddClaimButton(claim != nullptr ? claim->GetComponent<platform::ui::Button>() : nullptr);
}

void AbstractOfflineIncomePopupProvider::AddClaimButton(platform::ui::Button* button) {
    if (button == nullptr) {
        return;
    }
    claimButtons_.emplace_back(button);
    claimListeners_.Add(button->OnClick().Subscribe([this](const platform::reactive::Unit&) {
        // claimed_ is shared by the registered buttons: with two of them, a click on each still
        // gives one event.
        if (claimed_) {
            return;
        }
        // Set before the event goes out, so a click that arrives while listeners run is already
        // ignored.
        claimed_ = true;
        claimClicked_.OnNext();
    }));
}

void AbstractOfflineIncomePopupProvider::UpdateView(const BigInteger& earned, std::int64_t passedSeconds) {
    if (tobrins::common::UILocale* text = earnedText_.Get()) {
        text->SetParams({tobrins::common::BigIntExtensions::ToReadable(earned)});
    }
    if (tobrins::common::UILocale* text = passedTimeText_.Get()) {
        text->SetAliquotTimeWithWords(passedSeconds, 2);
    }
}

void AbstractOfflineIncomePopupProvider::OnDestroy() {
    // The click handlers capture this, so they are dropped before the base class tears down.
    claimListeners_.Clear();
    BasePopupProvider::OnDestroy();
}

}  // namespace tobrins::ui::popup::offlineincome
