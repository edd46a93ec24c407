#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/Tween.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::ui {
class Image;
class InputField;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::feedback {

// One text field of the feedback form. Its background shows whether the field counts as valid,
// switching through a fade out and in. Its parts: the input field and its background image on
// the object itself, "Text" (the typed text) and "Placeholder" (the hint while it is empty).
class FeedbackInputField : public platform::engine::Behaviour {
public:
    static constexpr double kFadeSeconds = 0.25;
    static constexpr const char* kValidBackground = "ui.panel.slot.png";
    static constexpr const char* kInvalidBackground = "ui.button.red.png";

    static FeedbackInputField& Build(platform::engine::GameObject& parent, const char* name, float y,
                                     float height, const char* placeholderToken, bool multiLine);

    platform::reactive::Observable<std::string> ValueChangedStream() const;
    platform::reactive::Observable<std::string> DeselectStream() const;
    std::string Text() const;

    bool State() const { return state_; }
    void SetState(bool state);

    platform::ui::InputField* Input() const { return input_.Get(); }
    platform::ui::Image* Background() const { return image_.Get(); }
    const std::string& ValidInputBackground() const { return validBackground_; }
    const std::string& InvalidInputBackground() const { return invalidBackground_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartBackgroundSwitchAnimation(bool newState);
    void SetAlpha(float alpha);
    float Alpha() const;

    platform::ui::ComponentRef<platform::ui::InputField> input_;
    platform::ui::ComponentRef<platform::ui::Image> image_;
    std::string validBackground_ = kValidBackground;
    std::string invalidBackground_ = kInvalidBackground;
    bool state_ = true;
    platform::engine::tween::Tween inputBackgroundSwitchAnimation_;
};

}  // namespace tobrins::ui::popup::feedback
