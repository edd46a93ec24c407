/*
 * Delays the touch answer by one check: Check returns what the previous call saw, then samples the
 * first touch for the next call. With the hint on, the same calls add up frame time, which both
 * brings up the text and opens the gate for touches. Dispose hides the text and resets the time
 * and the stored answer, but not the arming flag.
 */
#include "tutorial/nodes/checkers/ClickAnywhereChecker.h"

#include <utility>

#include "platform/input/TouchInput.h"
#include "tutorial/nodes/checkers/ITutorialHintTexts.h"
#include "tutorial/nodes/checkers/TutorialTime.h"

namespace tobrins::tutorial {

ClickAnywhereChecker::ClickAnywhereChecker(std::shared_ptr<const ClickAnywhereCheckerData> data,
                                           ITutorialHintTexts* hintTexts)
    : TutorialChecker(std::move(data)), hintTexts_(hintTexts) {}

bool ClickAnywhereChecker::Check() {
    if (Data().IsTextVisible) {
        // Time grows only here, so frames without a check do not count toward the delay.
        time_ += static_cast<float>(TutorialTime::FrameDeltaSeconds());
        if (time_ > HintDelaySeconds && hintText_ == nullptr && hintTexts_ != nullptr) {
            hintText_ = hintTexts_->Show(
                {static_cast<float>(Data().TextOffset.x), static_cast<float>(Data().TextOffset.y)});
        }
    }
    if (!isActive_) {
        // Arming returns before the touch is sampled, so a touch that ends in this very check is
        // not counted.
        isActive_ = true;
        return false;
    }
    const bool result = result_;
    result_ = GetTouchEnded();
    return result;
}

void ClickAnywhereChecker::Dispose() {
    if (hintText_ != nullptr && hintTexts_ != nullptr) {
        hintTexts_->Hide(*hintText_);
    }
    hintText_ = nullptr;
    time_ = 0.0f;
    result_ = false;
}

bool ClickAnywhereChecker::GetTouchEnded() const {
    if (Data().IsTextVisible && time_ < HintDelaySeconds) {
        return false;
    }
    const platform::input::TouchInput* touches = platform::input::TouchInput::Current();
    if (touches == nullptr || touches->Touches().empty()) {
        return false;
    }
    return touches->Touches().front().phase == platform::input::TouchPhase::Ended;
}

}  // namespace tobrins::tutorial
