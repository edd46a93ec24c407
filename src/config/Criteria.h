/*
 * Fixes a number for each criterion and registers it under its enumerator's name. The enum and
 * Describe are separate lists that the compiler does not compare, so a change to one needs the
 * same change in the other.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// What one payment-history criterion measures. Configs write it as a number; never renumber.
enum class Criteria : std::int32_t {
    None = 0,
    AverageReceiptByDays = 1,
    MaxReceiptByDays = 2,
    AverageReceiptByPaymentsCount = 3,
    MaxReceiptByPaymentsCount = 4,
    PaymentsCountByDays = 5,
    MagicPoints = 6,
    PlayerGems = 7,
    HiddenMagicPoints = 8,
    ReceiptSumByDays = 9,
    // A further criterion takes an unused number, such as 11, and its own Value line below.
    CountOfDaysSinceRegistration = 10,
};

// An enum cannot have member functions, so this is a free function; argument-dependent lookup
// finds it through EnumBuilder<Criteria>.
inline void Describe(platform::reflect::EnumBuilder<Criteria>& type) {
    type.Name("Criteria")
        .Value("None", Criteria::None)
        .Value("AverageReceiptByDays", Criteria::AverageReceiptByDays)
        .Value("MaxReceiptByDays", Criteria::MaxReceiptByDays)
        .Value("AverageReceiptByPaymentsCount", Criteria::AverageReceiptByPaymentsCount)
        .Value("MaxReceiptByPaymentsCount", Criteria::MaxReceiptByPaymentsCount)
        .Value("PaymentsCountByDays", Criteria::PaymentsCountByDays)
        .Value("MagicPoints", Criteria::MagicPoints)
        .Value("PlayerGems", Criteria::PlayerGems)
        .Value("HiddenMagicPoints", Criteria::HiddenMagicPoints)
        .Value("ReceiptSumByDays", Criteria::ReceiptSumByDays)
        .Value("CountOfDaysSinceRegistration", Criteria::CountOfDaysSinceRegistration);
}

}  // namespace tobrins::config
