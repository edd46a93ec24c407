#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace tobrins::ui::popup::feedback {

// On one option of the theme list: the chosen theme's option shows the green background.
class FeedbackThemeOptionBackgroundSetter : public platform::engine::Behaviour {
public:
    static constexpr const char* kGreenBackground = "ui.button.green.png";

protected:
    void Start() override;
};

}  // namespace tobrins::ui::popup::feedback
