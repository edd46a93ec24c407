#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/Rect.h"

namespace tobrins::platform::world {

class Texture2D;

// A picture that a component on a camera's object draws over that camera's picture once the
// world has been drawn through it, and under the UI. The rectangle is in the camera's pixels,
// counted from the top-left corner of its pixel area.
class ScreenTexture : public engine::Behaviour {
public:
    // None: nothing is drawn.
    virtual const Texture2D* ScreenTextureImage() const = 0;
    virtual ui::Rect ScreenTextureRect() const = 0;
};

}  // namespace tobrins::platform::world
