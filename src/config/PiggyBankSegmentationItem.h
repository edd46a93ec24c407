/*
 * Ties a payment criteria to the piggy bank content that goes with it under one id, as a plain
 * value that reflection can read field by field.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "config/PaymentCriteria.h"
#include "config/PiggyBankContent.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One payment segment of the piggy bank and the jar its players get.
struct PiggyBankSegmentationItem {
    std::string Id;
    config::PaymentCriteria Criteria;
    PiggyBankContent Content;

    // Compares Id, Criteria and Content in that order, so PaymentCriteria must itself stay
    // comparable with ==.
    friend bool operator==(const PiggyBankSegmentationItem&, const PiggyBankSegmentationItem&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PiggyBankSegmentationItem>& type) {
        // For Criteria the third argument is not just the member name in lower case: it is
        // paymentsCriteria.
        type.Name("PiggyBankSegmentationItem")
            .Field("Id", &PiggyBankSegmentationItem::Id, "id")
            .Field("Criteria", &PiggyBankSegmentationItem::Criteria, "paymentsCriteria")
            .Field("Content", &PiggyBankSegmentationItem::Content, "content");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::PiggyBankSegmentationItem)
