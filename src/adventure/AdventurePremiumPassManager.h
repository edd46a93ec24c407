#pragma once

#include "adventure/AdventurePremiumPassData.h"
#include "adventure/AdventurePremiumPassPanelViewData.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::adventure {

// The premium passes of the adventure's zones.
//
// Declared here with what the adventure's HUD reads; the passes come with the adventure mode.
// Until then there is no pass to offer: the panel's data is empty and nothing can be bought.
class AdventurePremiumPassManager {
public:
    AdventurePremiumPassManager() = default;
    AdventurePremiumPassManager(const AdventurePremiumPassManager&) = delete;
    AdventurePremiumPassManager& operator=(const AdventurePremiumPassManager&) = delete;
    virtual ~AdventurePremiumPassManager() = default;

    // The zone offered for purchase, or else the last unlocked zone.
    virtual AdventurePremiumPassPanelViewData GetPremiumPassPanelViewData() const { return {}; }
    // Every pass bought, once it is recorded.
    platform::reactive::Observable<AdventurePremiumPassData> OnPremiumBought() const {
        return onPremiumBought_.AsObservable();
    }

protected:
    platform::reactive::Subject<AdventurePremiumPassData> onPremiumBought_;
};

}  // namespace tobrins::adventure
