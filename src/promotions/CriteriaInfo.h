#pragma once

#include <vector>

#include "config/PaymentCriteria.h"

namespace tobrins::promotions {

// Answers whether the player's payment history meets the payment criteria of a promotion segment.
//
// Declared here with what the gem promotions read; the evaluation of each criterion comes with the
// promotion segmentation. Until then every list holds, so the first listed segment of a promotion
// is the one shown.
class CriteriaInfo {
public:
    CriteriaInfo() = default;
    virtual ~CriteriaInfo() = default;
    CriteriaInfo(const CriteriaInfo&) = delete;
    CriteriaInfo& operator=(const CriteriaInfo&) = delete;

    // True when every criterion of the list holds for the player (an empty list always holds).
    virtual bool AllCriteriaOk(const std::vector<config::PaymentCriteria>& /*criteria*/) const {
        return true;
    }
};

}  // namespace tobrins::promotions
