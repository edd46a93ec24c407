#pragma once

#include <string_view>

namespace tobrins::ads {

// A payout text from an offerwall callback, read as a number. Anything that is not a finite
// number within the bounds pays nothing: a callback's text is not to be trusted.
struct OfferwallPayout {
    enum class Status { Ok, NotANumber, NotPositive, TooLarge };

    // More than any offer pays; a larger amount is a broken or forged callback.
    static constexpr float kMaxAmount = 100000.0f;

    Status status = Status::NotANumber;
    float amount = 0.0f;

    bool IsOk() const { return status == Status::Ok; }

    // Blanks around the number are allowed; a decimal point, a sign and an exponent are read,
    // nothing else (no thousands separators, no "inf" or "nan").
    static OfferwallPayout Parse(std::string_view text);
    // An amount a callback gave as a number rather than text, judged by the same bounds.
    static OfferwallPayout OfAmount(double amount);
};

}  // namespace tobrins::ads
