/*
 * Lays out the popup that points to the adventure mode and exposes its button as a stream of
 * clicks. Build creates the parts by name, PopupAwake finds the button again by its path, and the
 * controller subscribes to it afterwards.
 */
#include "ui/popup/cardupgrade/CardToAdventurePopupProvider.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::cardupgrade {

void CardToAdventurePopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Header", 150.0f, 60.0f, "CardToAdventurePopup_Header");
    commonpopups::parts::Text(content, "Body", 30.0f, 120.0f, "CardToAdventurePopup_Body");
    commonpopups::parts::LabelledButton(content, "GoToAdventureButton", 0.0f, -120.0f,
                                        "CardToAdventurePopup_GoToAdventure");
    // The component goes on after the parts, so that the button PopupAwake looks up already
    // exists.
    root.AddComponent<CardToAdventurePopupProvider>();
}

void CardToAdventurePopupProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner(), std::string(ViewType));
    // The path repeats the name given in Build, below the frame's content; renaming one requires
    // renaming the other.
    goToAdventure_.Reset(&binder.Component<platform::ui::Button>("Content/GoToAdventureButton"));
}

platform::reactive::Observable<platform::reactive::Unit>
CardToAdventurePopupProvider::OnGoToAdventureClicked() const {
    if (platform::ui::Button* button = goToAdventure_.Get()) {
        return button->OnClick();
    }
    // With no button bound, the caller gets a stream that never emits, so it can subscribe without
    // a null check. The empty disposable is enough because there is nothing to release.
    return platform::reactive::Observable<platform::reactive::Unit>::Create(
        [](platform::reactive::Observer<platform::reactive::Unit>) {
            return platform::reactive::Disposable();
        });
}

}  // namespace tobrins::ui::popup::cardupgrade
