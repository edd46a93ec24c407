#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::ui {
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::wheel {

// One segment of the wheel: the slot's picture ("Image") and its text ("Text").
class WheelOneObjectProvider : public platform::engine::Behaviour {
public:
    static WheelOneObjectProvider& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<WheelOneObjectProvider>();
    }

    // A sprite of the mode's sprites by name; an empty name leaves the segment's frame.
    WheelOneObjectProvider& SetImage(std::string_view sprite);
    WheelOneObjectProvider& SetText(const std::string& text);

    platform::ui::Image* Image() const;
    platform::ui::Text* Text() const;
};

}  // namespace tobrins::ui::window::wheel
