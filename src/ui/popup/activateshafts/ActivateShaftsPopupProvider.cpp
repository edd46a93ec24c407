/*
 * Builds the reminder's two texts inside the common popup frame, finds them again by path when the
 * popup awakes, and rewrites them from the stored value whenever SetValue calls Redraw.
 */
#include "ui/popup/activateshafts/ActivateShaftsPopupProvider.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::activateshafts {

void ActivateShaftsPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.45f);
    commonpopups::parts::Text(content, "Title", 160.0f, 70.0f,
                              "GateUnlockPopup_ActivatePreviousShaftsHeader");
    commonpopups::parts::Text(content, "Body", 10.0f, 160.0f, "GateUnlockPopup_ActivatePreviousShaftsBody");
    // Added last, so the texts that PopupAwake looks up by path already exist.
    root.AddComponent<ActivateShaftsPopupProvider>();
}

void ActivateShaftsPopupProvider::PopupAwake() {
    title_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/Title", ViewType));
    body_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/Body", ViewType));
}

void ActivateShaftsPopupProvider::Redraw() {
    // Each text is checked by itself, so a missing title does not stop the body from being
    // updated.
    if (auto* title = title_.Get()) {
        title->SetNewToken(value_.HeaderToken);
        title->SetParams(value_.HeaderParams);
    }
    if (auto* body = body_.Get()) {
        body->SetNewToken(value_.BodyToken);
        body->SetParams(value_.BodyParams);
    }
}

}  // namespace tobrins::ui::popup::activateshafts
