/*
 * Hooks the click streams of the found buttons lazily, inside Check, and turns a click into a pass
 * for one frame number. A click stamps the coming frame, and Check compares that stamp with the
 * current one. Dispose drops the subscriptions and the button list together, so the next
 * activation searches again.
 */
#include "tutorial/nodes/checkers/ButtonClickChecker.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/checkers/TutorialTime.h"

namespace tobrins::tutorial {

ButtonClickChecker::ButtonClickChecker(std::shared_ptr<const ButtonClickCheckerData> data)
    : TutorialChecker(std::move(data)) {}

ButtonClickChecker::~ButtonClickChecker() {
    clicks_.Dispose();
}

void ButtonClickChecker::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObjectOrDefault<SceneObjectFinder>(Data().Finder);
    finderMany_ = nodes.GetTutorialObjectOrDefault<SceneObjectListFinder>(Data().Finder);
}

bool ButtonClickChecker::Check() {
    if (clickFrame_ == TutorialTime::FrameCount()) {
        return true;
    }
    // An engaged but empty list also counts as hooked, so a search that found no button is not
    // repeated until Dispose.
    if (buttons_.has_value()) {
        return false;
    }
    std::vector<platform::ui::Button*>& buttons = buttons_.emplace();
    const auto hook = [&](platform::engine::GameObject* object) {
        // An object without a button, or none at all, leaves nothing to hear.
        platform::ui::Button* button =
            object != nullptr ? object->GetComponent<platform::ui::Button>() : nullptr;
        if (button == nullptr) {
            return;
        }
        buttons.push_back(button);
        clicks_.Add(button->OnClick().Subscribe([this] { OnButtonClick(); }));
    };
    if (finder_ != nullptr) {
        hook(finder_->Get());
    }
    if (finderMany_ != nullptr) {
        for (platform::engine::GameObject* object : finderMany_->Get()) {
            hook(object);
        }
    }
    return false;
}

void ButtonClickChecker::Dispose() {
    clicks_.Clear();
    buttons_.reset();
}

void ButtonClickChecker::OnButtonClick() {
    // A click in frame 10 stores 11: a check in frame 11 passes, one in frame 12 does not.
    clickFrame_ = TutorialTime::FrameCount() + 1;
}

}  // namespace tobrins::tutorial
