#pragma once

#include <string>

namespace tobrins::shop {

// A VIP plan the store reports ended, with the store's cancel date as text (empty when it gave none).
struct SubscriptionCanceledInfo {
    std::string PromotionId;
    std::string ContentId;
    std::string CancelDate;

    friend bool operator==(const SubscriptionCanceledInfo&, const SubscriptionCanceledInfo&) = default;
};

}  // namespace tobrins::shop
