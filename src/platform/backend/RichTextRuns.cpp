/*
 * Cuts a label into runs of one colour each. Parse walks the text once and keeps a stack of
 * colours: an opening colour tag pushes, a closing one pops, and the text between tags goes to
 * Append in the colour on top. ParseColor reads the value of a tag, either hex digits or a name.
 */
#include "platform/backend/RichTextRuns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/text/RichTextTags.h"

namespace tobrins::platform::backend {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<int> Hex(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return std::nullopt;
}

// Skips empty pieces and extends the last run when the colour is unchanged, so a dropped tag does
// not split the text around it.
void Append(std::vector<TextRun>& runs, std::string_view text, ui::Color color) {
    if (text.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back(TextRun{std::string(text), color});
}

}  // namespace

std::optional<ui::Color> RichTextRuns::ParseColor(std::string_view value) {
    static const std::array<std::pair<std::string_view, ui::Color>, 12> kNamed{{
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"green", {0.0f, 0.5f, 0.0f, 1.0f}},
        {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"yellow", {1.0f, 0.92f, 0.016f, 1.0f}},
        {"orange", {1.0f, 0.65f, 0.0f, 1.0f}},
        {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
        {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
        {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    }};
    // One pair of matching quotes is taken off, single or double, so "red" in quotes reads like
    // red.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (value.empty()) {
        return std::nullopt;
    }
    // Without a leading # the value has to be a known name, in any mix of upper and lower case.
    if (value.front() != '#') {
        const std::string name = Lower(value);
        for (const auto& [known, color] : kNamed) {
            if (known == name) {
                return color;
            }
        }
        return std::nullopt;
    }
    const std::string_view digits = value.substr(1);
    std::vector<int> nibbles;
    for (const char c : digits) {
        const auto nibble = Hex(c);
        if (!nibble) {
            return std::nullopt;
        }
        nibbles.push_back(*nibble);
    }
    const auto channel = [&nibbles](std::size_t index, bool shortForm) {
        // A single digit is doubled, which is the same as times 17: f gives 255 and 8 gives 136.
        // Two digits combine as high times 16 plus low, so 80 gives 128.
        const int byte = shortForm ? nibbles[index] * 17 : nibbles[index * 2] * 16 + nibbles[index * 2 + 1];
        return static_cast<float>(byte) / 255.0f;
    };
    switch (nibbles.size()) {
        case 3:
            return ui::Color{channel(0, true), channel(1, true), channel(2, true), 1.0f};
        case 6:
            return ui::Color{channel(0, false), channel(1, false), channel(2, false), 1.0f};
        case 8:
            return ui::Color{channel(0, false), channel(1, false), channel(2, false), channel(3, false)};
        // Any other number of digits is not a colour, including four.
        default:
            return std::nullopt;
    }
}

std::vector<TextRun> RichTextRuns::Parse(std::string_view text, ui::Color base, bool richText) {
    std::vector<TextRun> runs;
    if (!richText) {
        Append(runs, text, base);
        return runs;
    }
    // The bottom entry is the base colour and is not popped, so back() is valid throughout.
    std::vector<ui::Color> colors{base};
    std::size_t i = 0;
    // Start of the text not yet put into a run; it moves on only when a tag has been recognised.
    std::size_t plainStart = 0;
    while (i < text.size()) {
        // A bracket that is not closed later in the label counts as ordinary text.
        const std::size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            ++i;
            continue;
        }
        const std::string_view tag = text.substr(i, close - i + 1);
        // The shared tag stripper decides what is markup: if it leaves something of the piece, the
        // piece is not a tag.
        if (!text::StripRichText(tag).empty()) {
            ++i;  // not markup: the bracket is text
            continue;
        }
        // The text before the tag is written out first, while the colour it belongs to is still on
        // top.
        Append(runs, text.substr(plainStart, i - plainStart), colors.back());
        const std::string inside = Lower(tag.substr(1, tag.size() - 2));
        std::optional<ui::Color> opened;
        const bool opens = inside.rfind("color=", 0) == 0 || (!inside.empty() && inside.front() == '#');
        if (inside.rfind("color=", 0) == 0) {
            // Skips the seven characters of the opening part and the final bracket: from
            // <color=red>, eleven characters long, three remain.
            opened = ParseColor(tag.substr(7, tag.size() - 8));
        } else if (opens) {
            opened = ParseColor(tag.substr(1, tag.size() - 2));
        }
        if (opens) {
            // A colour that cannot be read keeps the one around it, so its closing tag still pairs.
            colors.push_back(opened ? ui::Color{opened->r, opened->g, opened->b, opened->a * base.a}
                                    : colors.back());
        } else if ((inside == "/color" || inside.rfind("/#", 0) == 0) && colors.size() > 1) {
            colors.pop_back();
        }
        i = close + 1;
        plainStart = i;
    }
    Append(runs, text.substr(plainStart), colors.back());
    return runs;
}

}  // namespace tobrins::platform::backend
