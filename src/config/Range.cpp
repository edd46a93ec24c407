/*
 * Parses the short interval text into two bounds, each with its own check, and tests numbers
 * against them. The constructor splits the text at the separator and passes the pieces to SetMin
 * and SetMax. Both checks start as Never and change only when a piece yields a number and a
 * recognized mark, so text that does not parse matches nothing. InRange rounds the value as the
 * bounds were rounded and asks Passes for each end.
 */
#include "config/Range.h"

#include "platform/reflect/InstantiateType.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "common/StringExtensions.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

// Two decimals, halves away from zero; values too large to carry decimals are left as they are.
double RoundToCents(double value) {
    // NaN and infinities come back unchanged too. 0.125 becomes 12.5, then 13, then 0.13.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) {
        return value;
    }
    return std::round(value * 100.0) / 100.0;
}

std::string WithoutBlanks(std::string_view value) {
    std::string result;
    result.reserve(value.size());
    for (const char character : value) {
        // The cast matters: isspace is undefined for negative char values other than EOF.
        if (std::isspace(static_cast<unsigned char>(character)) == 0) {
            result.push_back(character);
        }
    }
    return result;
}

// Returns views into the given text, which must outlive them. Empty pieces are dropped, so "-5]"
// yields only "5]", which then serves as both ends; its front is no bracket, so the lower check
// stays Never.
std::vector<std::string_view> Pieces(std::string_view value) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Using <= lets a text ending in the separator take one last pass with an empty piece; substr
    // at size() is still valid.
    while (start <= value.size()) {
        const std::size_t end = value.find(Range::Separator, start);
        const std::string_view piece = value.substr(start, end == std::string_view::npos ? end : end - start);
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return pieces;
}

}  // namespace

Range::Range(std::string_view value, double additional) : text_(value) {
    const std::vector<std::string_view> pieces = Pieces(value);
    if (pieces.empty()) {
        return;
    }
    SetMin(pieces[0], additional);
    // Pieces after the second are ignored. For "[10+" the single piece gives an inclusive lower
    // end of 10 and an open upper end.
    SetMax(pieces.size() > 1 ? pieces[1] : pieces[0], additional);
}

bool Range::InRange(double value) const {
    // For "(0-100]", 0.004 rounds to 0 and fails the exclusive lower end, while 100.004 rounds to
    // 100 and passes.
    const double rounded = RoundToCents(value);
    return Passes(minCheck_, true, rounded) && Passes(maxCheck_, false, rounded);
}

void Range::SetMin(std::string_view value, double additional) {
    const std::string piece = WithoutBlanks(value);
    double number = 0;
    // Without a number the earlier bound and check stay as they were.
    if (!common::StringExtensions::TryGetInvariantFloatingValue(piece, number)) {
        return;
    }
    // The offset goes in before rounding: "[1-5]" with an additional 2 runs from 3 to 7.
    minParsed_ = RoundToCents(number + additional);
    if (piece.front() == Inclusive[0]) {
        minCheck_ = Check::Inclusive;
    } else if (piece.front() == Exclusive[0]) {
        minCheck_ = Check::Exclusive;
    }
}

void Range::SetMax(std::string_view value, double additional) {
    const std::string piece = WithoutBlanks(value);
    double number = 0;
    if (!common::StringExtensions::TryGetInvariantFloatingValue(piece, number)) {
        return;
    }
    maxParsed_ = RoundToCents(number + additional);
    if (piece.back() == Inclusive[1]) {
        maxCheck_ = Check::Inclusive;
    } else if (piece.back() == Exclusive[1]) {
        maxCheck_ = Check::Exclusive;
    } else if (piece.find(OneCondition) != std::string::npos) {
        // Reached only when no closing bracket ends the piece, so "10+]" is an inclusive end at
        // 10.
        maxCheck_ = Check::Always;
    }
}

bool Range::Passes(Check check, bool lower, double value) const {
    switch (check) {
        case Check::Inclusive:
            return lower ? MinInclusive(value) : MaxInclusive(value);
        case Check::Exclusive:
            return lower ? MinExclusive(value) : MaxExclusive(value);
        case Check::Always:
            return true;
        case Check::Never:
            break;
    }
    return false;
}

Range Range::FromJson(const platform::json::Value& json) {
    // A null is accepted silently; any other value that is not text logs a warning. Both give a
    // range that matches nothing.
    if (json.IsNull()) {
        return Range();
    }
    if (!json.IsString()) {
        platform::log::FeatureLog("Json").Warning("a range is written as text; this one matches nothing");
        return Range();
    }
    return Range(json.AsString());
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::Range)
