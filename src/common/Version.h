#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tobrins::common {

// A dotted version of two to four numbers: major, minor, build, revision ("2.13.0"). A part that
// the text leaves out is -1, so "2.13" orders before "2.13.0".
struct Version {
    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t Build = -1;
    std::int32_t Revision = -1;

    // Two to four parts of decimal digits, each within 32 bits; nothing else, not even blanks.
    static std::optional<Version> TryParse(std::string_view text);

    // The parts that are set, joined by dots: "0.0", "2.13.0".
    std::string ToString() const;

    friend auto operator<=>(const Version&, const Version&) = default;
};

}  // namespace tobrins::common
