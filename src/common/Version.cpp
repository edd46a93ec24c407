/*
 * Cuts dotted text into numbers and joins them back. TryParse hands each piece between dots to
 * ParsePart, and one rejected piece rejects the whole text.
 */
#include "common/Version.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <system_error>

namespace tobrins::common {

namespace {

std::optional<std::int32_t> ParsePart(std::string_view part) {
    if (part.empty()) {
        return std::nullopt;
    }
    // from_chars would accept a leading minus, so "2.-1" has to be turned away here; -1 stands for
    // a part left out.
    for (const char character : part) {
        if (character < '0' || character > '9') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // A number beyond 2147483647 ends here with an error from from_chars.
    if (error != std::errc() || end != part.data() + part.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Version> Version::TryParse(std::string_view text) {
    std::array<std::int32_t, 4> parts{0, 0, -1, -1};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        const std::optional<std::int32_t> value = ParsePart(part);
        // A fifth part finds the array full, which keeps the write below within bounds.
        if (!value || count == parts.size()) {
            return std::nullopt;
        }
        parts[count++] = *value;
        if (dot == std::string_view::npos) {
            break;
        }
        // After a trailing dot, as in "2.", the next piece is empty and ParsePart rejects it.
        start = dot + 1;
    }
    if (count < 2) {
        return std::nullopt;
    }
    return Version{parts[0], parts[1], parts[2], parts[3]};
}

std::string Version::ToString() const {
    std::string text = std::to_string(Major) + "." + std::to_string(Minor);
    if (Build >= 0) {
        text += "." + std::to_string(Build);
        if (Revision >= 0) {
            text += "." + std::to_string(Revision);
        }
    }
    return text;
}

}  // namespace tobrins::common
