#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/JsonSettings.h"
#include "platform/json/Value.h"

namespace tobrins::platform::json {

// Writes a document as text. Reals always show a decimal point or an exponent (0.0, not 0) and
// use the shortest text that reads back to the same double; NaN and the infinities, which JSON
// cannot hold, are written as the strings "NaN", "Infinity" and "-Infinity".
class JsonPrinter {
public:
    static std::string Print(const Value& value, Formatting formatting = Formatting::Compact);
    // Appends the value's text as it reads inside a document, `depth` levels down (which only
    // indented text shows).
    static void Append(std::string& out, const Value& value, Formatting formatting, std::size_t depth = 0);

    static void AppendNumber(std::string& out, double value);
    static void AppendString(std::string& out, std::string_view text);
};

}  // namespace tobrins::platform::json
