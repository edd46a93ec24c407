#pragma once

#include <optional>
#include <string_view>

namespace tobrins::common {

struct MediaTypeHeaderValueExtensions {
    // Whether a Content-Type header announces JSON: its media type (the part before any ';'
    // parameters, blanks trimmed) is "application/json" or "text/json" in any letter case.
    // False when the response had no such header.
    static bool IsJson(std::optional<std::string_view> header);
};

}  // namespace tobrins::common
