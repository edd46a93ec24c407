#pragma once

#include <cstdint>
#include <memory>

#include "common/VisualState.h"
#include "field/view/ILevelTextUiProvider.h"
#include "field/view/IRemainingTimeUiProvider.h"
#include "field/view/ISceneObjectProvider.h"
#include "field/view/IStatePresenter.h"
#include "field/view/ThreeStateUiView.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::field::view {

// The overlay of a gate or the portal: its level, the remaining-time label and the activate
// button, which shows while the entity is ready for activation. Its parts, by path under its
// object: the activate button, "Level" and "Time" (texts).
class ThreeStateEntityUiView : public ThreeStateUiView,
                               public ISceneObjectProvider,
                               public ILevelTextUiProvider,
                               public IStatePresenter,
                               public IRemainingTimeUiProvider {
public:
    static constexpr const char* ProgressPath = "Progress";

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    static void Build(platform::engine::GameObject& root);

    platform::engine::GameObject& SceneObject() const override;
    void SetLevel(std::int32_t level) override;
    void ShowState(common::VisualState state) override;
    common::VisualState State() const { return state_; }
    void SetRemainingTimeVisible(bool isVisible);
    // Its one time text and bar ("Progress", an image filled to the progress), whatever the state.
    platform::ui::Text* RemainingTimeText(common::VisualState state) const override;
    platform::ui::Image* RemainingTimeProgressBar(common::VisualState state) const override;

private:
    common::VisualState state_ = common::VisualState::Default;
};

}  // namespace tobrins::field::view
