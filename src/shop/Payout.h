#pragma once

#include <string>

#include "common/ProductType.h"

namespace tobrins::shop {

// What a purchase pays out and which processor pays it; kept with the purchase while it runs.
struct Payout {
    common::ProductType ProductType = common::ProductType::Gem;
    std::string Processor;

    friend bool operator==(const Payout&, const Payout&) = default;
};

}  // namespace tobrins::shop
