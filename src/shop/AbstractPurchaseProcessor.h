#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ProductType.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IDisposable.h"
#include "shop/IPurchaseProcessor.h"

namespace tobrins::shop {

class IPurchaseStarter;
class IScreenBlackout;
class PurchaseScreenLock;

// A selling feature's bridge to the purchase manager: starts its store purchases with the screen
// locked while the dialog opens, and pays out (or hands on) the paid purchases dispatched to its
// name.
class AbstractPurchaseProcessor : public IPurchaseProcessor, public platform::reactive::IDisposable {
public:
    // All three outlive the processor; applicationPause is the application's pause event.
    AbstractPurchaseProcessor(IPurchaseStarter& manager, platform::reactive::Event<bool>& applicationPause,
                              IScreenBlackout& blackout);
    ~AbstractPurchaseProcessor() override;
    AbstractPurchaseProcessor(const AbstractPurchaseProcessor&) = delete;
    AbstractPurchaseProcessor& operator=(const AbstractPurchaseProcessor&) = delete;

    // Registers the processor with the manager under its name.
    virtual void Initialize();
    // Releases the subscriptions and lifts any screen lock still held.
    void Dispose() override;
    std::string Name() const override { return {}; }

protected:
    // Locks the screen and asks the manager to start the purchase; a start that fails lifts the
    // lock at once.
    void Buy(common::ProductType kind, const std::string& processorName, const std::string& productId,
             const std::string& contentId, const std::string& definitionId);

    IPurchaseStarter& Manager() const { return manager_; }
    platform::reactive::CompositeDisposable& Disposables() { return disposables_; }

private:
    IPurchaseStarter& manager_;
    platform::reactive::Event<bool>& applicationPause_;
    IScreenBlackout& blackout_;
    platform::reactive::CompositeDisposable disposables_;
    std::vector<std::weak_ptr<PurchaseScreenLock>> locks_;
};

}  // namespace tobrins::shop
