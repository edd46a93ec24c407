#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/checkers/ButtonClickCheckerData.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::tutorial {

// Passes on the check of the frame after a click on one of the buttons its finder names. The
// buttons are asked for once per activation, on its first check; buttons that appear later are
// not heard, and a click whose next frame has no check is lost.
class ButtonClickChecker final : public TutorialChecker<ButtonClickCheckerData> {
public:
    explicit ButtonClickChecker(std::shared_ptr<const ButtonClickCheckerData> data);
    ~ButtonClickChecker() override;

    // The finder is taken as a finder of one object and as a finder of a list; a node of neither
    // kind hooks nothing and never passes.
    void Link(const TutorialNodesContainer& nodes) override;
    bool Check() override;
    void Dispose() override;

private:
    void OnButtonClick();

    SceneObjectFinder* finder_ = nullptr;
    SceneObjectListFinder* finderMany_ = nullptr;
    // Hooked since the first check of this activation; none before.
    std::optional<std::vector<platform::ui::Button*>> buttons_;
    platform::reactive::CompositeDisposable clicks_;
    std::int64_t clickFrame_ = -1;
};

}  // namespace tobrins::tutorial
