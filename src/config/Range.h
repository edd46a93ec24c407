#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "platform/json/JsonAttributes.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A numeric interval written as a short text in configs: "[1-5]", "(0-100]", "[10+". A square
// bracket makes its end inclusive, a parenthesis exclusive, and an upper piece that ends without a
// bracket but holds a '+' has no upper end; a single piece ("[5]") gives both ends. The bounds and
// the tested values are rounded to two decimals, halves away from zero. Since '-' separates the
// bounds, negative bounds cannot be written. Text that does not fit the form (no number on a side,
// a missing bracket, no text at all) makes that end fail every test, so nothing is in range; it is
// never an error. In JSON it is the text.
class Range {
public:
    static constexpr char Separator = '-';
    static constexpr char OneCondition = '+';
    static constexpr char Inclusive[2] = {'[', ']'};
    static constexpr char Exclusive[2] = {'(', ')'};

    Range() = default;
    // `additional` is added to both bounds before they are rounded.
    explicit Range(std::string_view value, double additional = 0);

    bool InRange(double value) const;

    void SetMin(std::string_view value, double additional);
    void SetMax(std::string_view value, double additional);

    bool MinInclusive(double current) const { return current >= minParsed_; }
    bool MinExclusive(double current) const { return current > minParsed_; }
    bool MaxInclusive(double current) const { return current <= maxParsed_; }
    bool MaxExclusive(double current) const { return current < maxParsed_; }

    // The text the range was read from.
    const std::string& Text() const { return text_; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Range>& type) {
        type.Name("Range").TypeAttribute(platform::json::MakeConverter<Range>(
            [](const Range& range) { return platform::json::Value(range.Text()); },
            [](const platform::json::Value& json, Range& range) { range = FromJson(json); }));
    }

private:
    enum class Check { Never, Inclusive, Exclusive, Always };

    static Range FromJson(const platform::json::Value& json);
    bool Passes(Check check, bool lower, double value) const;

    std::string text_;
    Check minCheck_ = Check::Never;
    Check maxCheck_ = Check::Never;
    double minParsed_ = 0;
    double maxParsed_ = 0;
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::Range)
