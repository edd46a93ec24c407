#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/Rect.h"
#include "platform/world/ScreenTexture.h"

namespace tobrins::platform::world {
class Camera;
class Texture2D;
}  // namespace tobrins::platform::world

namespace tobrins::ui::debug {

// A test line drawn with the watermark font into a strip at the bottom centre of the screen, for
// checking how a build shows its texts. It sits on a camera's object and is drawn over that
// camera's picture, after the world.
class Watermark : public platform::world::ScreenTexture {
public:
    static constexpr int TextureWidth = 512;
    static constexpr int TextureHeight = 24;
    static constexpr std::string_view Text = "   TST Test: 10% #$%^ Данные 100.0% 123 abc ABC абв АБВ";

    // Draws UTF-8 text with the watermark font at twice its size, the pen starting at the top-left
    // corner: a line feed starts a new line two line heights lower, a character the font lacks is
    // skipped without moving the pen.
    static void DrawText(platform::world::Texture2D& texture, std::string_view text);

    platform::world::Camera* Camera() const { return _camera; }
    const platform::world::Texture2D* Texture() const { return _texture.get(); }
    // In screen pixels from the top-left corner.
    const platform::ui::Rect& TextureScreenRect() const { return _textureScreenRect; }

    const platform::world::Texture2D* ScreenTextureImage() const override { return _texture.get(); }
    platform::ui::Rect ScreenTextureRect() const override { return _textureScreenRect; }

protected:
    void Awake() override;

private:
    platform::world::Camera* _camera = nullptr;
    std::unique_ptr<platform::world::Texture2D> _texture;
    platform::ui::Rect _textureScreenRect;
};

}  // namespace tobrins::ui::debug
