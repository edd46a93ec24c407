#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window {

// A window's header: title, description and the close button. It sits at "Header" of a window,
// where BaseWindow finds "Header/CloseButton" and closes the window on its click. Parts: "Name",
// "Description" and "CloseButton".
class WindowHeaderProvider : public platform::engine::Behaviour {
public:
    static WindowHeaderProvider& Build(platform::engine::GameObject& window);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<WindowHeaderProvider>();
    }

    platform::ui::Button* CloseButton() const;
    WindowHeaderProvider& SetHeaderName(std::string token);
    WindowHeaderProvider& SetHeaderDescription(std::string token);

private:
    tobrins::common::UILocale* TextAt(const char* path) const;
};

}  // namespace tobrins::ui::window
