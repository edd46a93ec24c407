#pragma once

#include <memory>

#include "platform/world/ScreenTexture.h"
#include "platform/world/Texture2D.h"

namespace tobrins::platform::world {

// A black veil over the whole picture of the camera on its object: a cutscene fades in and out
// through it. Fully clear, it draws nothing.
class ScreenFade final : public ScreenTexture {
public:
    ScreenFade();

    float Alpha() const { return alpha_; }
    // Kept within 0..1; a value that is not a number counts as clear.
    void SetAlpha(float alpha);

    const Texture2D* ScreenTextureImage() const override;
    ui::Rect ScreenTextureRect() const override;

private:
    float alpha_ = 0.0f;
    std::unique_ptr<Texture2D> veil_;
};

}  // namespace tobrins::platform::world
