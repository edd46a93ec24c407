/*
 * Builds the tree of the progress choice popup, binds its parts by path on awake, shows the four
 * levels and exposes the clicks of the two buttons. Build and PopupAwake share the part names, so
 * a name changed in one must change in the other. SetData and the click streams work through the
 * references that PopupAwake fills, so they are of use only after it has run.
 */
#include "ui/popup/chooseprogress/ChooseProgressProvider.h"

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::chooseprogress {

namespace choose_progress_provider_detail {

// A missing text is skipped, so the other levels are still shown. Stored 0 reads as 1, and stored
// 2147483647 as 2147483648.
void ShowLevel(tobrins::common::UILocale* text, std::int32_t storedLevel) {
    if (text != nullptr) {
        // Stored from 0, shown from 1; the sum is taken wide so the largest level cannot wrap.
        text->SetParams({tobrins::common::LocaleArgument(static_cast<std::int64_t>(storedLevel) + 1)});
    }
}

}  // namespace choose_progress_provider_detail

void ChooseProgressProvider::Build(platform::engine::GameObject& root) {
    namespace parts = commonpopups::parts;
    platform::engine::GameObject& content = BuildFrame(root, 0.55f);
    parts::Text(content, "Header", 260.0f, 60.0f, "ChooseProgressPopup_Header");
    parts::Text(content, "CurrentGameLevel", 150.0f, 50.0f, "ChooseProgressPopup_CurrentLevel");
    parts::Text(content, "CurrentMagicLevel", 90.0f, 50.0f, "ChooseProgressPopup_CurrentMagicLevel");
    parts::Text(content, "RemoteGameLevel", 10.0f, 50.0f, "ChooseProgressPopup_RemoteLevel");
    parts::Text(content, "RemoteMagicLevel", -50.0f, 50.0f, "ChooseProgressPopup_RemoteMagicLevel");
    // The two buttons share one row at y -180, each 200 away from x 0.
    parts::LabelledButton(content, "KeepButton", -200.0f, -180.0f, "ChooseProgressPopup_Keep");
    parts::LabelledButton(content, "SwitchButton", 200.0f, -180.0f, "ChooseProgressPopup_Switch");
    // Added after the parts, so everything PopupAwake looks up exists before it can run.
    root.AddComponent<ChooseProgressProvider>();
}

void ChooseProgressProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner());
    // The binder returns the buttons by reference, so there is no null to handle here, while the
    // texts come as pointers that may be null and are tested in ShowLevel.
    keepButton_.Reset(&binder.Component<platform::ui::Button>("Content/KeepButton"));
    switchButton_.Reset(&binder.Component<platform::ui::Button>("Content/SwitchButton"));
    currentGameLevel_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/CurrentGameLevel", ViewType));
    currentMagicLevel_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/CurrentMagicLevel", ViewType));
    remoteGameLevel_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/RemoteGameLevel", ViewType));
    remoteMagicLevel_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/RemoteMagicLevel", ViewType));
}

void ChooseProgressProvider::SetData(std::int32_t currentLevel, std::int32_t currentMagicLevel,
                                     std::int32_t remoteLevel, std::int32_t remoteMagicLevel) {
    choose_progress_provider_detail::ShowLevel(CurrentGameLevel(), currentLevel);
    choose_progress_provider_detail::ShowLevel(CurrentMagicLevel(), currentMagicLevel);
    choose_progress_provider_detail::ShowLevel(RemoteGameLevel(), remoteLevel);
    choose_progress_provider_detail::ShowLevel(RemoteMagicLevel(), remoteMagicLevel);
}

platform::reactive::Observable<platform::reactive::Unit> ChooseProgressProvider::KeepObservable() const {
    // The reference is followed without a null test, so call this only once PopupAwake has bound
    // the button; the same holds for SwitchObservable.
    return keepButton_->OnClick();
}

platform::reactive::Observable<platform::reactive::Unit> ChooseProgressProvider::SwitchObservable() const {
    return switchButton_->OnClick();
}

}  // namespace tobrins::ui::popup::chooseprogress
