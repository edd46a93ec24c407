#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "config/Criteria.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One payment-history criterion of a segment: what is measured, over how many days or payments,
// and the range the value must fall in (a range text). Evaluating it is the segmentation's work.
struct PaymentCriteria {
    config::Criteria Type = config::Criteria::None;
    std::int32_t Count = 0;
    std::string RangeString;

    friend bool operator==(const PaymentCriteria&, const PaymentCriteria&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PaymentCriteria>& type) {
        type.Name("PaymentCriteria")
            .Field("Type", &PaymentCriteria::Type, "criteria")
            .Field("Count", &PaymentCriteria::Count, "x")
            .Field("RangeString", &PaymentCriteria::RangeString, "range");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::PaymentCriteria)
