#pragma once

#include <optional>
#include <string_view>

#include "platform/json/Value.h"

namespace tobrins::platform::json {

// Reads JSON text into a document. A leading UTF-8 byte-order mark is skipped. Integers keep
// every digit (up to about 4900 of them; longer ones are refused as out of range). Malformed text throws
// JsonError naming the line, the column and the path of the value being read. Nesting deeper than MaxDepth is
// refused (a broken file must not be able to exhaust the stack of whoever walks the document).
class JsonParser {
public:
    static constexpr int MaxDepth = 512;

    // Throws JsonError for blank text as well.
    static Value Parse(std::string_view text);
    // Blank text (nothing but whitespace, or nothing at all) is no document: nullopt.
    static std::optional<Value> ParseDocument(std::string_view text);
};

}  // namespace tobrins::platform::json
