#pragma once

#include <vector>

#include "config/PaymentCriteria.h"

namespace tobrins::promotions {

// The payment criteria of one segment, all of which must hold; a JSON array in configs.
using CriteriaArray = std::vector<config::PaymentCriteria>;

}  // namespace tobrins::promotions
