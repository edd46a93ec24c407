#pragma once

namespace tobrins::shop {

// The player's VIP subscription, as the views that hide offers from subscribers read it.
//
// Declared with what the interface reads; the purchase and renewal of the subscription come with
// the shop. Until then nobody is a subscriber.
class VIPSubscriptionService {
public:
    virtual ~VIPSubscriptionService() = default;

    virtual bool IsSubscriptionActive() const { return false; }
};

}  // namespace tobrins::shop
