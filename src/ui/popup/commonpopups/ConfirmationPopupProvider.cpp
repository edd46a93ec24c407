/*
 * Builds a confirmation popup with two answer buttons and merges their clicks with a cancellation
 * signal into one stream of bools. PopupAwake finds the parts that Build named, Show sets the
 * texts and gives each button its answer, and LateUpdate watches the token. Nothing here closes
 * the view on an answer; that is left to the subscriber.
 */
#include "ui/popup/commonpopups/ConfirmationPopupProvider.h"

#include <utility>
#include <vector>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Merge.h"
#include "ui/popup/commonpopups/ConfirmButton.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::commonpopups {

void ConfirmationPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    parts::Text(content, "Header", 150.0f, 60.0f);
    parts::Text(content, "Description", 30.0f, 160.0f);
    ConfirmButton::Build(content, "Left", -140.0f, -140.0f);
    ConfirmButton::Build(content, "Right", 140.0f, -140.0f);
    root.AddComponent<ConfirmationPopupProvider>();
}

void ConfirmationPopupProvider::PopupAwake() {
    description_.Reset(parts::LocaleAt(Owner(), "Content/Description", ViewType));
    header_.Reset(parts::LocaleAt(Owner(), "Content/Header", ViewType));
    // Pairs each path with the member it fills; a missing child or component leaves that side
    // null.
    for (auto [path, button] : {std::pair{"Content/Left", &left_}, std::pair{"Content/Right", &right_}}) {
        platform::engine::GameObject* child = Owner().FindChild(path);
        button->Reset(child != nullptr ? child->GetComponent<ConfirmButton>() : nullptr);
    }
}

void ConfirmationPopupProvider::Show(std::string description, std::string header, ConfirmButtonMode mode,
                                     platform::task::CancellationToken cancellationToken) {
    if (auto* text = header_.Get()) {
        text->SetNewToken(std::move(header));
    }
    if (auto* text = description_.Get()) {
        text->SetNewToken(std::move(description));
    }
    // With mode Right the left button becomes false and the right one true, so one button says yes
    // and the other no.
    if (auto* left = left_.Get()) {
        left->SetValue(mode == ConfirmButtonMode::Left);
    }
    if (auto* right = right_.Get()) {
        right->SetValue(mode == ConfirmButtonMode::Right);
    }
    // Replaces any earlier token. One that is already cancelled is noticed at the next LateUpdate,
    // not here, so the caller can subscribe to Completed in between.
    cancellationToken_ = std::move(cancellationToken);
}

platform::reactive::Observable<bool> ConfirmationPopupProvider::Completed() const {
    std::vector<platform::reactive::Observable<bool>> answers;
    for (const ConfirmButton* button : {left_.Get(), right_.Get()}) {
        if (button != nullptr) {
            answers.push_back(button->Clicked());
        }
    }
    // Added whether or not the buttons were found, so a cancellation can still answer.
    answers.push_back(canceled_.AsObservable());
    return platform::reactive::Merge(std::move(answers));
}

void ConfirmationPopupProvider::LateUpdate() {
    BasePopupProvider::LateUpdate();
    if (cancellationToken_.IsCancellationRequested()) {
        // Replaced by an empty token before the signal, so one cancellation gives one false and
        // not another every frame. In this order, a token set by a subscriber during OnNext is
        // also kept.
        cancellationToken_ = platform::task::CancellationToken();
        canceled_.OnNext(false);
    }
}

}  // namespace tobrins::ui::popup::commonpopups
