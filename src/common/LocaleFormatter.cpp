/*
 * For the time and money formats, replaces a text's parameters by one finished text made from the
 * first of them. Format checks the type, then that a parameter exists, then for Time and
 * MoneyShort that it reads as a 32-bit integer. Where a check fails, the caller gets its own
 * parameters back and can still fill the text.
 */
#include "common/LocaleFormatter.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/log/Logger.h"
#include "platform/text/Utf8.h"

namespace tobrins::common {

using platform::log::Logger;

namespace {

// Divides by 1000 and counts the steps to pick the letter: 1500 gives 1.5 after one step, so
// "1.5K"; 12345 gives 12.345, so "12K". Negative amounts leave through the early return.
std::string MoneyShort(std::int32_t n) {
    if (n < 1000) {
        return std::to_string(n);
    }
    // Single precision on purpose: amounts just below a step (999999999) round up to it and show
    // as the next letter ("1.0B"), as players have always seen them.
    constexpr std::string_view kSuffixes = "KMB";
    auto x = static_cast<float>(n);
    std::size_t steps = 0;
    while (steps < kSuffixes.size() && x >= 1000.0F) {
        x /= 1000.0F;
        ++steps;
    }
    // n is at least 1000 here, so the loop ran at least once and the index cannot fall below zero.
    const char suffix = kSuffixes[steps - 1];
    if (x < 10.0F) {
        const auto tenths = static_cast<std::int64_t>(std::floor(x * 10.0F));
        return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
    }
    return fmt::format("{}{}", static_cast<std::int64_t>(std::floor(x)), suffix);
}

// Counts decoded characters, not bytes, so a multi-byte character is never split. A space goes in
// where the characters left are a multiple of three: in "1234567" before the 2 and the 5.
std::string WithDelimiter(const std::string& text) {
    const std::vector<char32_t> characters = platform::text::Utf8::Decode(text);
    std::string grouped;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i > 0 && (characters.size() - i) % 3 == 0) {
            grouped.push_back(' ');
        }
        platform::text::Utf8::Append(grouped, characters[i]);
    }
    return grouped;
}

}  // namespace

LocaleArguments LocaleFormatter::Format(const LocaleArguments& parameters, ParamsFormatType type) {
    if (type == ParamsFormatType::Default) {
        return parameters;
    }
    if (type != ParamsFormatType::Time && type != ParamsFormatType::MoneyShort &&
        type != ParamsFormatType::MoneyWithDelimiter) {
        Logger::Error("PriceFormatter unknown format type: {}", ToString(type));
        return parameters;
    }
    if (parameters.empty()) {
        Logger::Error("Locale> The {} format has no parameter to format", ToString(type));
        return parameters;
    }
    // Handled before the integer check, so 64-bit and BigInteger amounts can be grouped too.
    if (type == ParamsFormatType::MoneyWithDelimiter) {
        return {WithDelimiter(parameters.front().ToString())};
    }
    const auto number = parameters.front().ToInt32();
    if (!number) {
        Logger::Error("Locale> The {} format needs a 32-bit integer, not \"{}\"", ToString(type),
                      parameters.front().ToString());
        return parameters;
    }
    if (type == ParamsFormatType::MoneyShort) {
        return {MoneyShort(*number)};
    }
    if (*number < 0) {
        return parameters;
    }
    const std::int32_t seconds = *number;
    // 90061 seconds are one day, one hour, one minute and one second; % 24 drops the day, giving
    // "01:01:01".
    return {fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60)};
}

}  // namespace tobrins::common
