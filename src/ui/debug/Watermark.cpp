/*
 * Draws one fixed line of text into a texture once, when the component wakes, and works out where
 * on the screen that texture belongs. Awake fills the background, lets DrawText set the ink pixels
 * and applies the result; the getters then hand out the finished texture and rectangle. DrawText
 * walks the decoded characters with a pen measured in texture pixels, and DrawWatermarkGlyph
 * copies each glyph's cell from the font page.
 */
#include "ui/debug/Watermark.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/text/Utf8.h"
#include "platform/world/Camera.h"
#include "platform/world/Texture2D.h"
#include "ui/debug/WatermarkFont.h"

namespace tobrins::ui::debug {
namespace {

// Black at an alpha of 64 out of 255, about a quarter opaque.
constexpr platform::world::Color32 kWatermarkBackground{0, 0, 0, 64};
constexpr platform::world::Color32 kWatermarkInk{255, 255, 255, 255};
// Each font pixel becomes a block of 2 × 2.
constexpr int kWatermarkScale = 2;

// Walks the enlarged glyph and divides by the scale to find the font pixel, so i = 4 and 5 both
// read column 2. In the 24-pixel strip a glyph with targetY 8 fills texture rows 16 down to 7.
// Empty font pixels are left alone, which keeps the background.
void DrawWatermarkGlyph(platform::world::Texture2D& texture, const WatermarkFont::Page& page,
                        const WatermarkFont::Character& glyph, int targetX, int targetY) {
    const int width = kWatermarkScale * glyph.Width;
    const int height = kWatermarkScale * glyph.Height;
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const int row = glyph.Y + j / kWatermarkScale;
            const int column = glyph.X + i / kWatermarkScale;
            // A glyph cell that reaches outside the page loses those pixels instead of reading
            // past the vectors.
            if (row < 0 || column < 0 || row >= static_cast<int>(page.File.size()) ||
                column >= static_cast<int>(page.File[static_cast<std::size_t>(row)].size())) {
                continue;
            }
            if (page.File[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != 0) {
                // The texture's rows count upwards, the pen's downwards.
                texture.SetPixel(targetX + i, texture.Height() - targetY - j, kWatermarkInk);
            }
        }
    }
}

}  // namespace

// Only sets pixels: the caller has to call Apply afterwards, as Awake does. Nothing wraps at the
// right edge; at 2 × 4 = 8 pixels a character, a 512-pixel strip holds 64 characters.
void Watermark::DrawText(platform::world::Texture2D& texture, std::string_view text) {
    const WatermarkFont::Font& font = WatermarkFont::Data();
    int penX = 0;
    int penY = 0;
    for (const char32_t code : platform::text::Utf8::Decode(text)) {
        if (code == U'\n') {
            penX = 0;
            penY += kWatermarkScale * font.Common.LineHeight;
            continue;
        }
        const auto found = font.Characters.find(code);
        if (found == font.Characters.end()) {
            continue;
        }
        const WatermarkFont::Character& glyph = found->second;
        DrawWatermarkGlyph(texture, font.Pages.front(), glyph, penX + kWatermarkScale * glyph.XOffset,
                           penY + kWatermarkScale * glyph.YOffset);
        penX += kWatermarkScale * glyph.XAdvance;
    }
}

void Watermark::Awake() {
    _camera = Owner().GetComponent<platform::world::Camera>();
    _texture = std::make_unique<platform::world::Texture2D>(TextureWidth, TextureHeight);
    _texture->Fill(kWatermarkBackground);
    _texture->Apply();
    DrawText(*_texture, Text);
    _texture->Apply();
    const platform::device::ScreenSize screen = platform::device::DeviceInfo::Current().Screen();
    // On a 1920 × 1080 screen this is x = 704 and y = 1056. The screen size is read only here, so
    // a later change of resolution does not move the rectangle.
    _textureScreenRect =
        platform::ui::Rect{static_cast<float>(screen.width - TextureWidth) / 2.0f,
                           static_cast<float>(screen.height - TextureHeight), TextureWidth, TextureHeight};
}

}  // namespace tobrins::ui::debug
