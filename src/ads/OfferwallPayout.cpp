/*
 * Reads a callback amount into a float and a status. Parse trims the text, refuses foreign
 * characters, converts the rest with from_chars and hands a converted number to OfAmount, which
 * applies the bounds. Text that fails earlier keeps the defaults, NotANumber and 0.
 */
#include "ads/OfferwallPayout.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tobrins::ads {
namespace {

bool PayoutIsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool PayoutIsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

}  // namespace

OfferwallPayout OfferwallPayout::Parse(std::string_view text) {
    while (!text.empty() && PayoutIsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && PayoutIsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars accepts a leading minus but no plus, so the plus is dropped by hand.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    OfferwallPayout payout;
    // from_chars would take "inf", "nan" and hexadecimal floats; a payout is none of these.
    for (const char c : text) {
        if (!PayoutIsNumberChar(c)) {
            return payout;
        }
    }
    float amount = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text must be consumed: "12e" passes the character check, but from_chars stops
    // after 12, so it stays NotANumber.
    if (text.empty() || end != text.data() + text.size()) {
        return payout;
    }
    // The amount stays 0 here: "1e99" gives TooLarge, "1e-99" gives NotPositive.
    if (error == std::errc::result_out_of_range) {
        // A negative amount or one too small to tell from 0 pays nothing; too large is refused as such.
        const bool notPositive = text.front() == '-' || text.find("e-") != std::string_view::npos ||
                                 text.find("E-") != std::string_view::npos;
        payout.status = notPositive ? Status::NotPositive : Status::TooLarge;
        return payout;
    }
    if (error != std::errc()) {
        return payout;
    }
    return OfAmount(amount);
}

OfferwallPayout OfferwallPayout::OfAmount(double amount) {
    OfferwallPayout payout;
    if (!std::isfinite(amount)) {
        return payout;
    }
    // The amount is kept for refused values too, so callers must check the status first.
    payout.amount = static_cast<float>(amount);
    if (!(amount > 0.0)) {
        payout.status = Status::NotPositive;
    } else if (amount > kMaxAmount) {
        payout.status = Status::TooLarge;
    } else {
        payout.status = Status::Ok;
    }
    return payout;
}

}  // namespace tobrins::ads
