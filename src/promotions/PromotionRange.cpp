/*
 * Turns a config text into an inclusive whole-number range and tests values against it.
 * CreateRange cuts the text at each dash, has ParseRangePiece read the pieces, and takes the first
 * and last number as the bounds.
 */
#include "promotions/PromotionRange.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/Logger.h"

namespace tobrins::promotions {

namespace {

// The whole piece must be a number that fits 32 bits: "12x" and "3000000000" both give nullopt.
std::optional<std::int32_t> ParseRangePiece(std::string_view piece) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc{} || end != piece.data() + piece.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

PromotionRange PromotionRange::CreateRange(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t separator = text.find('-', start);
        const std::size_t end = separator == std::string_view::npos ? text.size() : separator;
        // Empty pieces are dropped, so a dash is never read as a sign: "-5" yields the single
        // piece "5" and the range [5, 5].
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        if (separator == std::string_view::npos) {
            break;
        }
        start = separator + 1;
    }
    if (pieces.size() > 2) {
        platform::log::Logger::Error("Specified more than 2 parameters for range. String to parse: {}.",
                                     text);
        return {};
    }
    std::vector<std::int32_t> values;
    for (std::string_view piece : pieces) {
        const std::optional<std::int32_t> value = ParseRangePiece(piece);
        if (!value) {
            platform::log::Logger::Error("Can't parse string to int range. String to parse: {}", text);
            return {};
        }
        values.push_back(*value);
    }
    if (values.empty()) {
        platform::log::Logger::Error("Can't parse string to int range. String to parse: {}", text);
        return {};
    }
    // With one piece both bounds are the same element: "4" gives [4, 4], "3-7" gives [3, 7]. The
    // order is not checked, and "7-3" contains no value.
    const std::int32_t min = values.front();
    const std::int32_t max = values.back();
    return PromotionRange(BigInteger(min), BigInteger(max));
}

// Both bounds are included. For [0, 5] a value of -2 is tested as 0 and fits; for [1, 5] it is
// tested unchanged and fails.
bool PromotionRange::InRange(const BigInteger& value) const {
    const BigInteger zero(0);
    const BigInteger& tested = (min_ == zero && value <= zero) ? zero : value;
    return min_ <= tested && tested <= max_;
}

}  // namespace tobrins::promotions
