#pragma once

#include <cstdint>

#include "meta/downtime/DowntimeEvent.h"
#include "platform/log/Logger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::config {
class ParametersConfig;
}

namespace tobrins::meta::downtime {

// The time the player spent away (the game closed or in the background), for the services that
// catch up on it: mining, the shafts' income, the spawners and the save service, which subscribes
// first and moves the visit stamp on.
//
// It raises once after each level load and on every return from the background while enabled;
// it is disabled before a mode reload and before a level unload. It never writes the stamp.
//
// The time away is measured from the saved last visit, or from the end of the time it credited
// last in this scene when that is later: a stamp that could not be moved (saving held off or
// locked) is not paid for twice. A clock set back gives 0 seconds; an absence longer than the
// longest one the mode's parameters reward is cut to that length, with a warning.
class DowntimeService {
public:
    using PersistentProxy = userdata::IUserDataProxy<userdata::PersistentData>;

    struct Triggers {
        // ApplicationEventsService::ApplicationPause: true going to the background, false back.
        platform::reactive::Event<bool>* applicationPause = nullptr;
        // ReloadService::BeforeEventReloadStream.
        platform::reactive::Observable<platform::reactive::Unit> beforeEventReload;
        // LevelManager::BeforeLevelUnloadStream.
        platform::reactive::Observable<platform::reactive::Unit> beforeLevelUnload;
    };

    // Used when the parameters name no positive limit.
    static constexpr std::int64_t DefaultMaxDowntimeSeconds = 90LL * 24 * 60 * 60;

    // persistent: the current mode's persistent record; parameters: the mode's, read at each
    // raise (a balance reload may change them).
    DowntimeService(PersistentProxy& persistent, const config::ParametersConfig& parameters,
                    Triggers triggers);
    virtual ~DowntimeService();
    DowntimeService(const DowntimeService&) = delete;
    DowntimeService& operator=(const DowntimeService&) = delete;

    virtual platform::reactive::Observable<DowntimeEvent> DowntimeStream() const { return downtime_; }

    // Subscribes the pause handler and the two streams that disable the service.
    void Initialize();
    // From the level-loaded steps, after the save service's: enables the service and raises.
    void OnLevelLoaded();
    void Dispose();

    bool IsEnabled() const { return isEnabled_; }
    // The longest absence credited: the parameters' limit, or the default when they give none.
    std::int64_t MaxDowntimeSeconds() const;

protected:
    // For stand-ins that raise what they are told and nothing else.
    DowntimeService();
    void RaiseDowntime(const DowntimeEvent& event) { downtime_.OnNext(event); }

private:
    void OnApplicationPause(bool paused);
    void Raise();

    PersistentProxy* persistent_ = nullptr;
    const config::ParametersConfig* parameters_ = nullptr;
    Triggers triggers_;

    platform::reactive::Subject<DowntimeEvent> downtime_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Event<bool>::Token pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    bool isEnabled_ = false;
    // The game-clock instant up to which time away has been credited in this scene; 0 before.
    std::int64_t creditedUntilUtc_ = 0;
    mutable bool badLimitLogged_ = false;

    platform::log::FeatureLog log_{"DowntimeService"};
};

}  // namespace tobrins::meta::downtime
