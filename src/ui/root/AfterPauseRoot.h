#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/animation/AnimatorController.h"

namespace tobrins::platform::engine {
class GameObject;
namespace animation {
class Animator;
}
}  // namespace tobrins::platform::engine
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui {

// The cover over the whole interface while the application is in the background, faded out on
// the return. Its parts: "Panel" (an opaque image over everything) with its "Label" (the text of
// PauseWindow_Text). The fade runs on an animator of DefaultAnimator(): the trigger "FadeOff"
// plays the fade, whose end hides the cover; the panel's opacity follows the fade's progress.
class AfterPauseRoot : public platform::engine::Behaviour {
public:
    static constexpr std::string_view FadeOffTrigger = "FadeOff";
    static constexpr std::string_view ShownState = "Shown";
    static constexpr std::string_view FadeOffState = "FadeOff";
    static constexpr std::string_view HiddenState = "Hidden";
    static constexpr std::string_view TextToken = "PauseWindow_Text";
    static constexpr double FadeSeconds = 0.35;

    AfterPauseRoot() = default;
    AfterPauseRoot(const AfterPauseRoot& other);
    ~AfterPauseRoot() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // The parts above under the object, which is left hidden, and this component on it.
    static AfterPauseRoot& Build(platform::engine::GameObject& object);
    // "Shown" (where it starts), "FadeOff" (FadeSeconds long, entered on the trigger from any
    // state) and "Hidden" (after the fade).
    static platform::engine::animation::AnimatorController DefaultAnimator();

    // Switches the object off and on, which starts its animation over, and makes the panel opaque.
    void Show();
    // Fires the animator's "FadeOff"; a hidden cover stays hidden.
    void FadeOut();

    bool IsShown() const;
    platform::ui::Image* Panel() const;
    // Null until the first Show.
    platform::engine::animation::Animator* Animator() const { return animator_.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void FollowAnimation();

    platform::engine::GameObject* panel_ = nullptr;
    std::unique_ptr<platform::engine::animation::Animator> animator_;
};

}  // namespace tobrins::ui
