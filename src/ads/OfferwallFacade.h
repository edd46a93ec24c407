#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "ads/OfferwallData.h"
#include "ads/OfferwallType.h"
#include "common/Subscriber.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/MechanicsData.h"
#include "userdata/MiscData.h"

namespace tobrins::ads {

class IOfferwallService;

// The offerwall, where the player earns gems with partner offers: the one entry the HUD and the
// shop use. It picks the provider for this player (Tapjoy while the newest score is positive, the
// BitLabs survey wall otherwise when it is switched on, and that one for good once chosen while
// it stays on), publishes what the offerwall button needs and opens the chosen wall.
//
// Made without sources it has no provider: nothing is ever ready and showing only says so.
class OfferwallFacade : public common::Subscriber {
public:
    struct Sources {
        platform::reactive::ReadOnlyReactiveProperty<OfferwallType> Type;
        // The end of the bonus period, Unix seconds of the game clock.
        std::function<std::int64_t()> EndTime;
        userdata::IUserDataProxy<userdata::MiscData>& Misc;
        userdata::IUserDataProxy<userdata::MechanicsData>& Mechanics;
        IOfferwallService& TapJoy;
        // Every change of the Tapjoy wall's readiness.
        platform::reactive::Observable<platform::reactive::Unit> TapJoyUpdated;
        IOfferwallService& BitLabs;
        // The remote switch of the survey wall, and each activation of the remote configs.
        std::function<bool()> IsBitLabsEnabled;
        platform::reactive::Observable<platform::reactive::Unit> RemoteConfigsUpdated;
    };

    OfferwallFacade() = default;
    explicit OfferwallFacade(Sources sources);
    OfferwallFacade(const OfferwallFacade&) = delete;
    OfferwallFacade& operator=(const OfferwallFacade&) = delete;
    ~OfferwallFacade() override;

    // The offerwall on offer; a new subscriber gets the current value at once.
    virtual platform::reactive::ReadOnlyReactiveProperty<OfferwallData> Data() const {
        return data_.AsReadOnly();
    }

    // Opens the chosen offerwall.
    virtual void Show();

    // The provider chosen by the last refresh; none before the first.
    const IOfferwallService* CurrentOfferwallService() const { return current_; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    platform::reactive::ReactiveProperty<OfferwallData>& MutableData() { return data_; }

private:
    void UpdateOfferwall();
    void UpdateOfferwallOption();

    std::optional<Sources> sources_;
    IOfferwallService* current_ = nullptr;
    platform::reactive::ReactiveProperty<OfferwallData> data_{OfferwallData{}};
};

}  // namespace tobrins::ads
