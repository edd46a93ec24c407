#pragma once

#include <memory>
#include <vector>

#include "platform/ui/GraphicRaycaster.h"
#include "tutorial/view/InputBlockerState.h"

namespace tobrins::tutorial {

// A UI raycaster that keeps, while the tutorial limits input, only the hits on the objects the
// tutorial lets through. From its object's creation to its destruction it reads the process's
// shared limit; before and after, a fresh unlimited state of its own.
class TutorialRaycaster : public platform::ui::GraphicRaycaster {
public:
    TutorialRaycaster();
    TutorialRaycaster(const TutorialRaycaster& other);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<TutorialRaycaster>(*this);
    }

    // The standard hits, then, when the state limits input, every entry of the list whose object
    // is not interactable is removed, those the list held before this raycast too.
    void Raycast(platform::ui::Vector2 screenPoint,
                 std::vector<platform::ui::RaycastResult>& results) override;

    const std::shared_ptr<InputBlockerState>& State() const { return state_; }
    void SetState(std::shared_ptr<InputBlockerState> state) { state_ = std::move(state); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<InputBlockerState> state_;
};

}  // namespace tobrins::tutorial
