/*
 * Builds the rate-us popup and turns its buttons into one stream of answers. Build lays out the
 * object tree, PopupAwake finds the two answer buttons in it, and Show and RateUsStream then
 * listen to the clicks separately, one to close the popup and the other to report the answer. A
 * button that was not found is logged and then skipped.
 */
#include "ui/popup/rateus/RateUsPopupProvider.h"

#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Merge.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::rateus {

using meta::rateus::RateUsAction;

void RateUsPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Header", 140.0f, 80.0f, "RateUsPopup_Title");
    commonpopups::parts::Text(content, "Description", 40.0f, 60.0f, "RateUsPopup_Description");
    commonpopups::parts::LabelledButton(content, "NoButton", -140.0f, -140.0f, "RateUsPopup_No");
    commonpopups::parts::LabelledButton(content, "YesButton", 140.0f, -140.0f, "RateUsPopup_Yes");
    // Added last, when the children that PopupAwake looks up by these names already exist.
    root.AddComponent<RateUsPopupProvider>();
}

void RateUsPopupProvider::PopupAwake() {
    for (auto [path, button] :
         {std::pair{"Content/NoButton", &noButton_}, std::pair{"Content/YesButton", &yesButton_}}) {
        platform::engine::GameObject* child = Owner().FindChild(path);
        // A missing child and a child without a Button both leave the reference empty, which the
        // null checks in the other methods rely on.
        button->Reset(child != nullptr ? child->GetComponent<platform::ui::Button>() : nullptr);
        if (button->Get() == nullptr) {
            platform::log::Logger::Error("Popups> {} has no button at \"{}\"", ViewType, path);
        }
    }
}

void RateUsPopupProvider::Show() {
    for (platform::ui::Button* button : {noButton_.Get(), yesButton_.Get()}) {
        if (button != nullptr) {
            button->OnClick().Subscribe([this] { Close(); }).AddTo(*this);
        }
    }
}

platform::reactive::Observable<RateUsAction> RateUsPopupProvider::RateUsStream() const {
    std::vector<platform::reactive::Observable<RateUsAction>> actions;
    for (auto [button, action] :
         {std::pair{CloseButton(), RateUsAction::Closed}, std::pair{noButton_.Get(), RateUsAction::Dislike},
          std::pair{yesButton_.Get(), RateUsAction::Like}}) {
        if (button != nullptr) {
            // The capture copies the action, since the mapping runs on a later click, after this
            // loop has ended.
            actions.push_back(button->OnClick().Select([action = action](const auto&) { return action; }));
        }
    }
    return platform::reactive::Merge(std::move(actions));
}

void RateUsPopupProvider::BlockAllButtons() {
    for (platform::ui::Button* button : {noButton_.Get(), yesButton_.Get(), CloseButton()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
}

}  // namespace tobrins::ui::popup::rateus
