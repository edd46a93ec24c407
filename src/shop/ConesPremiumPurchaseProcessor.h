#pragma once

#include <string>

#include "config/ConesPremiumConfig.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "shop/AbstractPurchaseProcessor.h"
#include "shop/PurchaseInfo.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {
class ConesUserData;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}

namespace tobrins::shop {

// The premium track of the running cones line: bought only while a line runs and its premium
// config exists, paid in gems, and marked on the line.
class ConesPremiumPurchaseProcessor final : public AbstractPurchaseProcessor {
public:
    // premiums: the global cones premium configs; cones: the mode's cones record; giver pays the gems.
    ConesPremiumPurchaseProcessor(IPurchaseStarter& manager,
                                  platform::reactive::Event<bool>& applicationPause,
                                  IScreenBlackout& blackout, const config::ConesPremiumConfigs& premiums,
                                  userdata::IUserDataProxy<userdata::ConesUserData>& cones,
                                  meta::rewards::ResourceGiver& giver);

    std::string Name() const override;
    // Starts nothing (and locks nothing) without the premium's config or a running line.
    void TryBuy(const std::string& premiumId);
    // False, paying nothing, when the config or the running line is gone.
    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override;

    platform::reactive::Observable<PurchaseInfo> PurchasedStream() const { return purchased_; }

private:
    const config::ConesPremiumConfig* Premium(const std::string& premiumId) const;
    bool HasActiveLine() const;

    const config::ConesPremiumConfigs& premiums_;
    userdata::IUserDataProxy<userdata::ConesUserData>& cones_;
    meta::rewards::ResourceGiver& giver_;
    platform::reactive::Subject<PurchaseInfo> purchased_;
};

}  // namespace tobrins::shop
