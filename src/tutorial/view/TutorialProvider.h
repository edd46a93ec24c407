#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/ViewTemplate.h"

namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::tutorial {

// The view templates of the tutorial's pooled views, which the scene's root holds.
class TutorialProvider {
public:
    // Puts the sprite of a name on an image; the root passes the interface's sprite lookup.
    using SpriteSetter = std::function<void(platform::ui::Image& image, std::string_view name)>;

    static constexpr std::string_view HandKey = "TutorialHand";
    static constexpr std::string_view BubbleKey = "TutorialBubble";
    static constexpr std::string_view Bubble2Key = "TutorialBubble2";
    static constexpr std::string_view HintTextKey = "TutorialHintText";
    static constexpr std::string_view LiftedFingerSprite = "tutorial.hand.lifted";
    static constexpr std::string_view PressedFingerSprite = "tutorial.hand.pressed";
    static constexpr std::string_view BubbleSprite = "tutorial.bubble";
    static constexpr std::string_view Bubble2Sprite = "tutorial.bubble2";
    static constexpr std::string_view HintTextToken = "TutorialTapAnywhere";

    TutorialProvider() = default;
    TutorialProvider(platform::engine::ViewTemplate hand, platform::engine::ViewTemplate bubble,
                     platform::engine::ViewTemplate bubble2, platform::engine::ViewTemplate hintText);

    // The game's own look: a hand with a lifted and a pressed finger, two bubbles and a hint.
    // Without a setter, images carry the sprite's name alone.
    static TutorialProvider Default(SpriteSetter setSprite);

    const platform::engine::ViewTemplate& Hand() const { return hand_; }
    const platform::engine::ViewTemplate& Bubble() const { return bubble_; }
    const platform::engine::ViewTemplate& Bubble2() const { return bubble2_; }
    const platform::engine::ViewTemplate& HintText() const { return hintText_; }

private:
    platform::engine::ViewTemplate hand_;
    platform::engine::ViewTemplate bubble_;
    platform::engine::ViewTemplate bubble2_;
    platform::engine::ViewTemplate hintText_;
};

}  // namespace tobrins::tutorial
