/*
 * Starts store purchases for a selling feature while a lock holds the screen. Buy takes the lock,
 * remembers it weakly and hands the manager a callback that releases it; Dispose releases the
 * locks that are still alive.
 */
#include "shop/AbstractPurchaseProcessor.h"

#include <algorithm>
#include <utility>

#include "shop/IPurchaseStarter.h"
#include "shop/Payout.h"
#include "shop/PurchaseScreenLock.h"

namespace tobrins::shop {

AbstractPurchaseProcessor::AbstractPurchaseProcessor(IPurchaseStarter& manager,
                                                     platform::reactive::Event<bool>& applicationPause,
                                                     IScreenBlackout& blackout)
    : manager_(manager), applicationPause_(applicationPause), blackout_(blackout) {}

AbstractPurchaseProcessor::~AbstractPurchaseProcessor() {
    // The derived part is already destroyed here, so an override of Dispose does not run.
    AbstractPurchaseProcessor::Dispose();
}

void AbstractPurchaseProcessor::Initialize() {
    manager_.RegisterProcessor(*this);
}

void AbstractPurchaseProcessor::Dispose() {
    disposables_.Clear();
    // Emptying locks_ first keeps the loop on its own list, and a second Dispose finds nothing to
    // release.
    for (const std::weak_ptr<PurchaseScreenLock>& weak : std::exchange(locks_, {})) {
        if (const std::shared_ptr<PurchaseScreenLock> lock = weak.lock()) {
            lock->Release();
        }
    }
}

void AbstractPurchaseProcessor::Buy(common::ProductType kind, const std::string& processorName,
                                    const std::string& productId, const std::string& contentId,
                                    const std::string& definitionId) {
    const Payout payout{kind, processorName};
    // Dropping expired entries keeps the list from growing with each purchase.
    std::erase_if(locks_, [](const std::weak_ptr<PurchaseScreenLock>& lock) { return lock.expired(); });
    const std::shared_ptr<PurchaseScreenLock> lock = PurchaseScreenLock::Hold(blackout_, applicationPause_);
    locks_.push_back(lock);
    const std::weak_ptr<PurchaseScreenLock> weak = lock;
    // The callback captures neither this nor a strong reference, so it may run after the processor
    // or the lock is gone.
    manager_.TryInitiatePurchaseWithId(productId, contentId, definitionId, payout, {}, [weak] {
        if (const std::shared_ptr<PurchaseScreenLock> held = weak.lock()) {
            held->Release();
        }
    });
}

}  // namespace tobrins::shop
