/*
 * Lays out and runs the start popup, which is also the base of the portal popup. SetValue shows
 * either the button or the locked notice, depending on whether the portal is filled. A click on
 * the button closes the popup through the handler set in PopupAwake, and GoToNextMineClickStream
 * gives the same clicks to outside subscribers. A derived popup has to call this PopupAwake from
 * its own, or the shared parts stay unbound.
 */
#include "ui/popup/portal/VudovoravStartPopup.h"

#include <string>

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::portal {

using platform::engine::GameObject;

// Leaves attaching the popup component to the caller, so a derived popup can add its parts to the
// returned content and then its own class. The notice and the button share the spot at 0, -300,
// because SetValue shows one and hides the other.
GameObject& VudovoravStartPopup::BuildBase(GameObject& root, float heightShare) {
    GameObject& content = BuildFrame(root, heightShare);
    commonpopups::parts::Text(content, "Title", 330.0f, 70.0f, TitleToken);
    GameObject& locked = content.CreateChild("LockedByMines");
    platform::ui::RectTransform::Of(locked).SetSizeDelta({420.0f, 80.0f});
    platform::ui::RectTransform::Of(locked).SetAnchoredPosition({0.0f, -300.0f});
    locked.AddComponent<platform::ui::Image>().SetColor({0.3f, 0.3f, 0.3f, 0.8f});
    commonpopups::parts::Text(locked, "Label", 0.0f, 60.0f, LockedByMinesToken);
    commonpopups::parts::LabelledButton(content, "GoToNextMineButton", 0.0f, -300.0f, GoToNextMineToken);
    return content;
}

void VudovoravStartPopup::Build(GameObject& root) {
    BuildBase(root, 0.5f);
    root.AddComponent<VudovoravStartPopup>();
}

void VudovoravStartPopup::PopupAwake() {
    title_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/Title", ViewType));
    if (GameObject* locked = Owner().FindChild("Content/LockedByMines")) {
        lockedByMines_ = locked->Weak();
    }
    GameObject* button = Owner().FindChild("Content/GoToNextMineButton");
    goToNextMine_.Reset(button != nullptr ? button->GetComponent<platform::ui::Button>() : nullptr);
    if (platform::ui::Button* goToNextMine = goToNextMine_.Get()) {
        goToNextMine->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) { Close(); })
            .AddTo(Owner());
    }
}

GameObject* VudovoravStartPopup::LockedByMines() const {
    const auto locked = lockedByMines_.lock();
    // The lock can succeed for an object already destroyed but still held elsewhere, so both are
    // checked.
    return locked != nullptr && !locked->IsDestroyed() ? locked.get() : nullptr;
}

void VudovoravStartPopup::SetValue(const ViewData& value) {
    if (tobrins::common::UILocale* title = title_.Get()) {
        title->SetNewToken(TitleToken);
        // NextLevel counts from zero: 4 is shown as level 5.
        title->SetParams({tobrins::common::LocaleArgument(value.NextLevel + 1)});
    }
    if (GameObject* locked = LockedByMines()) {
        locked->SetActive(!value.IsPortalFilled);
    }
    if (platform::ui::Button* goToNextMine = goToNextMine_.Get()) {
        goToNextMine->Owner().SetActive(value.IsPortalFilled);
    }
}

platform::reactive::Observable<platform::reactive::Unit> VudovoravStartPopup::GoToNextMineClickStream()
    const {
    // Call this after PopupAwake: while the button is unbound the caller gets the silent stream,
    // which does not switch to the button later.
    if (platform::ui::Button* goToNextMine = goToNextMine_.Get()) {
        return goToNextMine->OnClick();
    }
    // A template without the button gives a stream that never fires.
    return platform::reactive::Observable<platform::reactive::Unit>::Create(
        [](platform::reactive::Observer<platform::reactive::Unit>) {
            return platform::reactive::Disposable();
        });
}

}  // namespace tobrins::ui::popup::portal
