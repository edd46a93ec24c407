#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shop/IPurchaseProcessor.h"
#include "shop/IPurchaseStarter.h"
#include "shop/Payout.h"

namespace tobrins::shop::testing {

// A purchase starter that records the processors registered and the purchases started, and keeps
// the last start's failure callback for the test to call.
class RecordingStarter final : public IPurchaseStarter {
public:
    struct Start {
        std::string productId;
        std::string contentId;
        std::string definitionId;
        Payout payout;
        bool operator==(const Start&) const = default;
    };

    void RegisterProcessor(IPurchaseProcessor& processor) override { registered.push_back(processor.Name()); }
    void TryInitiatePurchaseWithId(const std::string& productId, const std::string& contentId,
                                   const std::string& definitionId, const Payout& payout,
                                   std::function<void()>, std::function<void()> onFail) override {
        starts.push_back({productId, contentId, definitionId, payout});
        fail = std::move(onFail);
    }
    std::string GetIAPPriceForItem(const std::string& definitionId) override { return "$" + definitionId; }

    std::vector<std::string> registered;
    std::vector<Start> starts;
    std::function<void()> fail;
};

}  // namespace tobrins::shop::testing
