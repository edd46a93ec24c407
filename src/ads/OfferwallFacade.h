#pragma once

#include "ads/OfferwallData.h"
#include "platform/log/Logger.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::ads {

// The offerwall, where the player earns gems with partner offers.
//
// Declared here with what the HUD and the shop call; the offerwall comes with the ads. Until then
// no offerwall is ever ready (there is none on the desktop) and showing one only says so.
class OfferwallFacade {
public:
    OfferwallFacade() = default;
    OfferwallFacade(const OfferwallFacade&) = delete;
    OfferwallFacade& operator=(const OfferwallFacade&) = delete;
    virtual ~OfferwallFacade() = default;

    // The offerwall on offer; a new subscriber gets the current value at once.
    virtual platform::reactive::ReadOnlyReactiveProperty<OfferwallData> Data() const {
        return data_.AsReadOnly();
    }

    // Opens the offerwall on offer.
    virtual void Show() {
        if (!data_.Value().IsReady) {
            platform::log::Logger::Error("Offerwall> no offerwall is active");
        }
    }

protected:
    platform::reactive::ReactiveProperty<OfferwallData>& MutableData() { return data_; }

private:
    platform::reactive::ReactiveProperty<OfferwallData> data_{OfferwallData{}};
};

}  // namespace tobrins::ads
