#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Subscriber.h"
#include "events/EventState.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"

namespace tobrins::userdata {
class GlobalRecords;
}  // namespace tobrins::userdata
namespace tobrins::meta::rewards {
class ResourceGiver;
}  // namespace tobrins::meta::rewards

namespace tobrins::meta::jettons {

class EventJettonsGenerator;
class EventJettonsMechanics;
class IEventJettonsScreen;

// The event jettons of the player: in the main game the cached amounts fly to the HUD and join the
// global pool; in a live event the pool goes into the event's jettons. The pool belongs to one
// event and is emptied for a new one once the player has started two events.
class EventJettonsService : public common::Subscriber {
public:
    // Loading counts as complete this long after the scene's offline income was decided.
    static constexpr double LoadingCompleteDelaySeconds = 0.35;

    struct Dependencies {
        userdata::GlobalRecords* global = nullptr;
        rewards::ResourceGiver* giver = nullptr;
        IEventJettonsScreen* screen = nullptr;
        EventJettonsMechanics* mechanics = nullptr;
        EventJettonsGenerator* generator = nullptr;
        // Whether the scene runs the main game.
        std::function<bool()> isMainMode;
        // A reload of the scene is running.
        std::function<bool()> isReloading;
        // Fires each time the shafts' offline income was decided (shown or not).
        platform::reactive::Observable<bool> offlineIncomeDecided;
        // The live event the calendar offers, delivered at subscription and on each change.
        platform::reactive::ReadOnlyReactiveProperty<std::string> availableEventId;
        std::function<events::EventState()> eventState;
        // The player's displayed level of the current mode reaches the event's availability level
        // (false, logged, for an event the configs do not know).
        std::function<bool(const std::string&)> isEventUnlocked;
    };

    explicit EventJettonsService(Dependencies dependencies);
    ~EventJettonsService() override;

    // The total of a main-game flight, once its icons have landed.
    platform::reactive::Observable<platform::numeric::BigInteger> JettonsReceived() const {
        return jettonsReceived_;
    }
    // The amount moved from the pool into the live event's jettons.
    platform::reactive::Observable<platform::numeric::BigInteger> JettonsSpent() const {
        return jettonsSpent_;
    }

    // Once per frame, in the late phase.
    void LateTick();

    bool IsLoadingComplete() const { return loadingComplete_; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    struct Flight;

    platform::task::Task<> CompleteLoading();
    void StartFlight();
    void WatchFlight(const std::weak_ptr<Flight>& flight);
    void LandFlight(const std::shared_ptr<Flight>& flight);
    void SpendPool();
    void TagPool(const std::string& eventId);

    Dependencies deps_;
    bool loadingComplete_ = false;
    // The flights whose icons are still on their way; each holds one redraw lock of the pool.
    std::vector<std::shared_ptr<Flight>> flights_;
    platform::reactive::Subject<platform::numeric::BigInteger> jettonsReceived_;
    platform::reactive::Subject<platform::numeric::BigInteger> jettonsSpent_;
    // Ends with the service, wherever it waits.
    platform::task::Task<> loadingWait_;
};

}  // namespace tobrins::meta::jettons
