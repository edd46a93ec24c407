/*
 * Lays out right-to-left text for a renderer that draws left to right, while carrying rich-text
 * markup along. BuildUnits first cuts the input into units in logical order, each a character or a
 * piece of markup, and records the tag pairs around it as indexes into a list of ranges.
 * ReorderLine then runs FriBidi on each line and appends unit indexes with shaped characters in
 * visual order. Shape finally writes these out, closing and reopening tags where neighbouring
 * units differ in their enclosing pairs. The unit index is what ties a moved glyph back to its
 * markup.
 */
#include "platform/text/BidiShaper.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <vector>

#include <fribidi.h>

#include "platform/text/RichTextTags.h"
#include "platform/text/Utf8.h"

namespace tobrins::platform::text {

namespace {

// Stands in for markup during reordering. Its bidi class is neutral, so the markup takes its
// direction from the text around it.
constexpr char32_t kObjectReplacement = U'\uFFFC';

struct Tag {
    std::string_view raw;
    std::string name;  // lower case; "#rrggbb" opens a colour
    bool closing = false;
};

std::optional<Tag> ReadTag(std::string_view raw) {
    // The argument must include both angle brackets; "<>" and "</>" leave nothing inside and are
    // not tags.
    std::string_view inside = raw.substr(1, raw.size() - 2);
    Tag tag{raw, {}, false};
    if (!inside.empty() && inside.front() == '/') {
        tag.closing = true;
        inside.remove_prefix(1);
    }
    if (inside.empty()) {
        return std::nullopt;
    }
    if (inside.front() == '#') {
        // The short form takes the name "color" so that "</color>" pairs with "<#ff0000>".
        tag.name = "color";
        return tag;
    }
    const auto end = std::find_if(inside.begin(), inside.end(), [](char c) { return c == '=' || c == ' '; });
    tag.name.assign(inside.begin(), end);
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // of non-ASCII text can be where char is signed.
    std::transform(tag.name.begin(), tag.name.end(), tag.name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!IsRichTextTagName(tag.name)) {
        return std::nullopt;
    }
    return tag;
}

// A piece of the input in logical order: text or a tag.
struct Token {
    std::string_view raw;
    bool isTag = false;
    std::optional<Tag> tag;
    std::size_t partner = 0;  // the other tag of a matched pair
    bool paired = false;
};

std::vector<Token> Tokenize(std::string_view text, bool keepTags) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    std::size_t i = 0;
    auto flushText = [&](std::size_t end) {
        if (end > textStart) {
            tokens.push_back(Token{text.substr(textStart, end - textStart), false, std::nullopt});
        }
    };
    // Without keepTags the loop is skipped and the whole text becomes one text token.
    while (keepTags && i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close == std::string_view::npos) {
                // No '>' follows this point, so no later '<' can be closed either.
                break;
            }
            if (auto tag = ReadTag(text.substr(i, close - i + 1))) {
                flushText(i);
                tokens.push_back(Token{tag->raw, true, std::move(tag)});
                i = close + 1;
                textStart = i;
                continue;
            }
        }
        // Only one character is passed over, so in "<<b>" the second '<' still gets its chance to
        // start a tag.
        ++i;
    }
    flushText(text.size());

    // A closing tag pairs with the nearest open tag of its name; tags opened inside that pair
    // and never closed stay unpaired.
    std::vector<std::size_t> open;
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        if (!tokens[t].isTag) {
            continue;
        }
        if (!tokens[t].tag->closing) {
            open.push_back(t);
            continue;
        }
        const auto match = std::find_if(open.rbegin(), open.rend(), [&](std::size_t o) {
            return tokens[o].tag->name == tokens[t].tag->name;
        });
        if (match == open.rend()) {
            continue;
        }
        const std::size_t opener = *match;
        // Drops the opener and everything opened after it, so matched pairs always nest. In
        // "<b>x<i>y</b>z</i>", "</b>" discards the open "<i>", and the later "</i>" finds no
        // partner.
        open.erase(std::next(match).base(), open.end());
        tokens[opener].paired = tokens[t].paired = true;
        tokens[opener].partner = t;
        tokens[t].partner = opener;
    }
    return tokens;
}

// One drawn unit in logical order: a character, or markup that moves as one piece.
struct Unit {
    char32_t codePoint = 0;
    std::string object;  // markup text when this unit stands for markup
    bool isObject = false;
    std::vector<std::size_t> enclosing;  // the tag pairs around it, outermost first
};

struct Range {
    std::string_view open;
    std::string_view close;
};

void BuildUnits(std::string_view text, bool keepTags, std::vector<Unit>& units, std::vector<Range>& ranges) {
    const std::vector<Token> tokens = Tokenize(text, keepTags);
    // Whether a matched pair encloses any character: one that does not is kept as a single piece.
    auto enclosesText = [&](std::size_t opener) {
        for (std::size_t t = opener + 1; t < tokens[opener].partner; ++t) {
            if (!tokens[t].isTag) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::size_t> stack;
    std::vector<std::size_t> rangeOfToken(tokens.size(), 0);
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        const Token& token = tokens[t];
        if (!token.isTag) {
            for (char32_t codePoint : Utf8::Decode(token.raw)) {
                units.push_back(Unit{codePoint, {}, false, stack});
            }
            continue;
        }
        if (token.paired && !token.tag->closing) {
            if (enclosesText(t)) {
                rangeOfToken[t] = ranges.size();
                ranges.push_back(Range{token.raw, tokens[token.partner].raw});
                // Units copy this stack, so entering a pair affects the units that follow until
                // its closing tag pops it.
                stack.push_back(rangeOfToken[t]);
                continue;
            }
            // A pair with no characters inside would never be written if it were only a range,
            // since ranges are opened by the units they enclose. It becomes one unit holding all
            // its markup, and the loop jumps past its closing tag.
            std::string piece;
            for (std::size_t k = t; k <= token.partner; ++k) {
                piece.append(tokens[k].raw);
            }
            units.push_back(Unit{kObjectReplacement, std::move(piece), true, stack});
            t = token.partner;
            continue;
        }
        if (token.paired && token.tag->closing) {
            // The top entry belongs to this tag, because pairs nest and collapsed pairs skip their
            // closing tags.
            stack.pop_back();
            continue;
        }
        // An unpaired tag encloses nothing known, so it travels as a single unit.
        units.push_back(Unit{kObjectReplacement, std::string(token.raw), true, stack});
    }
}

// The visual order of one line: indexes into the line's units, and the shaped character of each.
void ReorderLine(const std::vector<Unit>& units, std::size_t begin, std::size_t end,
                 std::vector<std::pair<std::size_t, char32_t>>& visual) {
    const auto length = static_cast<FriBidiStrIndex>(end - begin);
    if (length == 0) {
        return;
    }
    std::vector<FriBidiChar> chars(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        chars[i - begin] = units[i].codePoint;
    }
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    std::vector<FriBidiArabicProp> arabic(chars.size());
    std::vector<FriBidiStrIndex> map(chars.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    // The base direction is fixed, not taken from the text: even in "a!" the final mark moves to
    // the left, giving "!a".
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    bool ok = fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                                  levels.data()) != 0;
    if (ok) {
        // Joining depends on logical neighbours, so shaping has to happen before the line is
        // reordered. It replaces characters in place and keeps their number, so indexes still
        // match the units.
        fribidi_get_joining_types(chars.data(), length, arabic.data());
        fribidi_join_arabic(types.data(), length, levels.data(), arabic.data());
        fribidi_shape(flags, levels.data(), length, arabic.data(), chars.data());
        for (FriBidiStrIndex i = 0; i < length; ++i) {
            // Starts as the identity and is permuted along with the characters, so afterwards
            // map[v] is the logical position of the character drawn at v.
            map[static_cast<std::size_t>(i)] = i;
        }
        ok = fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), chars.data(),
                                  map.data()) != 0;
    }
    if (!ok) {
        // Only an allocation failure gets here: keep the logical order rather than lose text.
        for (std::size_t i = begin; i < end; ++i) {
            visual.emplace_back(i, units[i].codePoint);
        }
        return;
    }
    for (std::size_t v = 0; v < chars.size(); ++v) {
        const std::size_t logical = begin + static_cast<std::size_t>(map[v]);
        // A ligature puts its glyph on the first letter and a zero-width filler on the second.
        if (chars[v] == FRIBIDI_CHAR_FILL && units[logical].codePoint != FRIBIDI_CHAR_FILL) {
            continue;
        }
        visual.emplace_back(logical, chars[v]);
    }
}

}  // namespace

bool BidiShaper::ContainsRightToLeft(std::string_view utf8) {
    for (char32_t codePoint : Utf8::Decode(utf8)) {
        const FriBidiCharType type = fribidi_get_bidi_type(codePoint);
        // Digits and punctuation are not letters, so they do not count on their own.
        if (FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type)) {
            return true;
        }
    }
    return false;
}

std::string BidiShaper::Shape(std::string_view utf8, bool keepRichTextTags) {
    std::vector<Unit> units;
    std::vector<Range> ranges;
    BuildUnits(utf8, keepRichTextTags, units, ranges);

    std::vector<std::pair<std::size_t, char32_t>> visual;
    visual.reserve(units.size());
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i <= units.size(); ++i) {
        // The extra pass at units.size() flushes the last line. Line breaks stay outside
        // ReorderLine and are appended afterwards, so lines keep their order.
        const bool lineEnd = i == units.size() || (!units[i].isObject && units[i].codePoint == U'\n');
        if (!lineEnd) {
            continue;
        }
        ReorderLine(units, lineStart, i, visual);
        if (i < units.size()) {
            visual.emplace_back(i, U'\n');
        }
        lineStart = i + 1;
    }

    std::string shaped;
    // Arabic letters of two bytes can become presentation forms of three, hence the extra half.
    shaped.reserve(utf8.size() + utf8.size() / 2);
    std::vector<std::size_t> open;
    for (const auto& [logical, codePoint] : visual) {
        const Unit& unit = units[logical];
        std::size_t common = 0;
        // Finds the outer pairs shared with the previous unit; only those below them are closed
        // and reopened. With capitals as Hebrew letters, "A<b>Bx</b>y" is drawn as "xyBA" and
        // comes out as "<b>x</b>y<b>B</b>A".
        while (common < open.size() && common < unit.enclosing.size() &&
               open[common] == unit.enclosing[common]) {
            ++common;
        }
        while (open.size() > common) {
            shaped.append(ranges[open.back()].close);
            open.pop_back();
        }
        for (std::size_t k = common; k < unit.enclosing.size(); ++k) {
            shaped.append(ranges[unit.enclosing[k]].open);
            open.push_back(unit.enclosing[k]);
        }
        if (unit.isObject) {
            shaped.append(unit.object);
        } else {
            Utf8::Append(shaped, codePoint);
        }
    }
    while (!open.empty()) {
        shaped.append(ranges[open.back()].close);
        open.pop_back();
    }
    return shaped;
}

}  // namespace tobrins::platform::text
