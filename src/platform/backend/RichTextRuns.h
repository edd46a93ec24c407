#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

namespace tobrins::platform::backend {

// A stretch of a label in one colour.
struct TextRun {
    std::string text;
    ui::Color color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a label into coloured runs. With rich text, <color=#rrggbb>, <color=#rrggbbaa>,
// <color=name>, <#rrggbb> and their closing tags nest over the base colour; other markup tags
// are dropped and anything else in angle brackets is text. A colour tag's alpha multiplies the
// base alpha, so a fading label fades its coloured words too. Adjacent runs of one colour merge.
class RichTextRuns {
public:
    static std::vector<TextRun> Parse(std::string_view text, ui::Color base, bool richText);

    // "#rgb", "#rrggbb", "#rrggbbaa" or one of the common colour names; nothing otherwise.
    static std::optional<ui::Color> ParseColor(std::string_view value);
};

}  // namespace tobrins::platform::backend
