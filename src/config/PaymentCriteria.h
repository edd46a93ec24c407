#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "config/Criteria.h"
#include "config/Range.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One payment-history criterion of a segment: what is measured, over how many days or payments,
// and the range the value must fall in (a range text). Evaluating it is the segmentation's work.
struct PaymentCriteria {
    PaymentCriteria() = default;
    PaymentCriteria(config::Criteria type, std::int32_t count, std::string range)
        : Type(type), Count(count), RangeString(std::move(range)) {}

    config::Criteria Type = config::Criteria::None;
    std::int32_t Count = 0;
    std::string RangeString;

    // The range of RangeString, read on first use and kept.
    const config::Range& GetRange() const {
        if (!range_ || range_->Text() != RangeString) {
            range_.emplace(RangeString);
        }
        return *range_;
    }

    // The kept range is not part of the value.
    friend bool operator==(const PaymentCriteria& left, const PaymentCriteria& right) {
        return left.Type == right.Type && left.Count == right.Count && left.RangeString == right.RangeString;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PaymentCriteria>& type) {
        type.Name("PaymentCriteria")
            .Field("Type", &PaymentCriteria::Type, "criteria")
            .Field("Count", &PaymentCriteria::Count, "x")
            .Field("RangeString", &PaymentCriteria::RangeString, "range");
    }

private:
    mutable std::optional<config::Range> range_;
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::PaymentCriteria)
