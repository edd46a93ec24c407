#pragma once

#include <memory>

#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/checkers/ClickAnywhereCheckerData.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::tutorial {

class ITutorialHintTexts;

// Passes on the check after one in which the first touch ended: a touch that ends in frame N
// passes the check of frame N+1. The very first check of the object's life only arms it. With
// the hint text on, touches count from one second after the activation, when the text shows.
// A touch from before an activation never passes it: the answer is forgotten at Dispose.
class ClickAnywhereChecker final : public TutorialChecker<ClickAnywhereCheckerData> {
public:
    static constexpr float HintDelaySeconds = 1.0f;

    // Without hint texts (none given) the text is not shown; the delay still holds.
    ClickAnywhereChecker(std::shared_ptr<const ClickAnywhereCheckerData> data, ITutorialHintTexts* hintTexts);

    bool Check() override;
    void Dispose() override;

private:
    bool GetTouchEnded() const;

    ITutorialHintTexts* hintTexts_;
    bool isActive_ = false;
    bool result_ = false;
    platform::engine::GameObject* hintText_ = nullptr;
    float time_ = 0.0f;
};

}  // namespace tobrins::tutorial
