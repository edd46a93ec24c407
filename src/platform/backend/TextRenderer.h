#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/ui/Rect.h"
#include "platform/ui/Vector2.h"

struct SDL_Renderer;

namespace tobrins::platform::ui {
class Text;
}

namespace tobrins::platform::backend {

// Draws labels with a TrueType font: rich-text colours, right-to-left lines shaped by the text
// layer, words wrapped to the label's width, placed by its alignment. Rendered pieces are kept
// as textures while they are drawn, so a label that does not change costs no rendering.
// A font that cannot be opened is logged once; texts are then not drawn and measure as nothing.
class TextRenderer {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit TextRenderer(SDL_Renderer* renderer, std::filesystem::path font = kDefaultFont);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The label's size in canvas units without wrapping: its widest line by its line count.
    std::optional<ui::Vector2> Measure(const ui::Text& text);

    // The pixel size the label is drawn at in that rectangle: its font size scaled, or for a
    // best-fit label the size that fits the rectangle.
    int PixelSize(const ui::Text& text, const ui::Rect& screenRect, float scale);

    // screenRect in screen pixels (origin lower-left); scale is screen pixels per canvas unit.
    void Draw(const ui::Text& text, const ui::Rect& screenRect, float scale, float alpha, int screenHeight);

    // Drops the pieces not drawn since the last call.
    void EndFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tobrins::platform::backend
