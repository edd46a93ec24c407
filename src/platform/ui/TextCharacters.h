#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui {

class Text;

// One laid-out character of a text: a letter, or the glyph of an inline sprite
// (<sprite name=..> in a rich text), with its box in the text's local units.
struct TextCharacterInfo {
    bool isSprite = false;
    Vector2 bottomLeft;
    Vector2 topRight;
};

// Where the characters of a text lie, for widgets that point at a part of a text. Headless runs
// have no fonts, so the default layout estimates as Text does: left-aligned lines from the top of
// the text's rectangle, letters half the font size wide, sprite glyphs one font size square,
// lines 1.2 font sizes apart. A backend with real fonts installs its own.
class TextCharacters {
public:
    using Layout = std::function<std::vector<TextCharacterInfo>(const Text&)>;

    // The visible characters in order; rich-text tags other than sprites take no room.
    static std::vector<TextCharacterInfo> Of(const Text& text);

    // An empty function restores the estimate.
    static void SetLayout(Layout layout);
    static std::vector<TextCharacterInfo> Estimate(const Text& text);
};

}  // namespace tobrins::platform::ui
