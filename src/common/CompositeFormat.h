#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/LocaleArgument.h"

namespace tobrins::common {

// Composite format strings as the string tables write them: "{0}" takes argument 0,
// "{1,6}" pads it to six characters on the left ("{1,-6}" on the right), "{0:D2}" applies a
// number format, and "{{" and "}}" stand for braces. Number formats, letter and optional
// precision, case-insensitive: D (integers, zero-padded digits), N (digit groups and
// decimals, 2 unless given), F (decimals), P (times 100 with " %"), G (as "{0}"; with a
// precision, that many significant digits), X (hexadecimal of 32- and 64-bit integers, the
// letter's case for the digits). Separators are the invariant ones: ',' between groups, '.'
// before decimals; exact ties round to even. A format given to a text is ignored.
struct CompositeFormat {
    // Nothing when the format is broken: a stray or unclosed brace, an index that is not a
    // number or that has no argument, a number format that the value does not take. The reason
    // goes to error when given.
    static std::optional<std::string> TryFormat(std::string_view format,
                                                std::span<const LocaleArgument> arguments,
                                                std::string* error = nullptr);
    // The text as a player may see it without its arguments: every placeholder ("{0}", "{1,6}",
    // "{0:D2}") left out, "{{" and "}}" as single braces, anything else as it stands.
    static std::string WithoutPlaceholders(std::string_view format);
};

}  // namespace tobrins::common
