/*
 * Gives a box for each visible character or sprite of a text, from the installed layout function
 * or else from an estimate. The estimate walks the raw string once, moving a pen right per
 * character and down per newline, without wrapping at the rectangle's edge.
 */
#include "platform/ui/TextCharacters.h"

#include <string_view>

#include "platform/text/RichTextTags.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::platform::ui {

namespace {

TextCharacters::Layout& CurrentTextCharactersLayout() {
    static TextCharacters::Layout layout;
    return layout;
}

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsTextCharactersContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

}  // namespace

std::vector<TextCharacterInfo> TextCharacters::Of(const Text& text) {
    const Layout& layout = CurrentTextCharactersLayout();
    return layout ? layout(text) : Estimate(text);
}

void TextCharacters::SetLayout(Layout layout) {
    CurrentTextCharactersLayout() = std::move(layout);
}

std::vector<TextCharacterInfo> TextCharacters::Estimate(const Text& text) {
    std::vector<TextCharacterInfo> characters;
    const float size = text.FontSize();
    const Rect rect = text.GetRectTransform().LocalRect();
    float x = rect.x;
    // Y grows upwards here, so the first line starts at the top edge and later ones subtract.
    float lineTop = rect.y + rect.height;
    const std::string_view all = text.GetText();
    std::size_t i = 0;
    while (i < all.size()) {
        const char c = all[i];
        if (c == '\n') {
            x = rect.x;
            lineTop -= size * 1.2f;
            ++i;
            continue;
        }
        if (c == '<' && text.RichText()) {
            const std::size_t close = all.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = all.substr(i, close - i + 1);
                // Only what the stripper removes entirely counts as a tag; any other '<' falls
                // through and gets a box like an ordinary character.
                if (text::StripRichText(tag).empty()) {
                    if (tag.starts_with("<sprite")) {
                        // A sprite is a square one font size wide, centred in the 1.2-high line
                        // with 0.1 left above and below.
                        characters.push_back(
                            {true, {x, lineTop - size * 1.1f}, {x + size, lineTop - size * 0.1f}});
                        x += size;
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // Takes a whole multi-byte character as one box, so a two-byte letter advances the pen
        // once: 5 units at size 10.
        std::size_t next = i + 1;
        while (next < all.size() && IsTextCharactersContinuationByte(all[next])) {
            ++next;
        }
        const float width = size * 0.5f;
        characters.push_back({false, {x, lineTop - size * 1.2f}, {x + width, lineTop}});
        x += width;
        i = next;
    }
    return characters;
}

}  // namespace tobrins::platform::ui
