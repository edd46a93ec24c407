#pragma once

#include <cstdint>
#include <optional>

#include "common/ClockSkew.h"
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
struct ParametersConfig;
}

namespace tobrins::meta::downtime {

// The time the player spent away (the game closed or in the background), for the services that
// catch up on it: mining, the shafts' income, the spawners and the save service, which subscribes
// first and moves the visit stamp on.
//
// It raises once after each level load and on every return from the background while enabled;
// it is disabled before a mode reload and before a level unload.
//
// The time away is measured from the saved last visit, or from the end of the time this scene has
// accounted for when that is later: what it credited last, and the time played up to the last
// going to the background (or the last level unload) once a level has loaded. So time played is
// never credited, even where the stamp could not be moved (saving held off or locked), and an
// absence is not paid for twice. A clock set back gives 0 seconds; an absence longer than the
// longest one the mode's parameters reward is cut to that length, with a warning.
//
// A saved stamp further ahead of the clock than a clock may be off (the clock was set far forward
// when it was written, and is right again) would hold the time away at 0 and the free tobrins
// back until that date: such stamps are brought back to now, with a warning, and the gap is
// credited as nothing. Only then does the service write the record.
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
    // raise (a balance reload may change them); maxClockSkewSeconds: how far a saved stamp may lie
    // ahead of the clock and still be taken as it stands (the clock synchronisation's bound).
    DowntimeService(PersistentProxy& persistent, const config::ParametersConfig& parameters,
                    Triggers triggers, std::int64_t maxClockSkewSeconds = common::DefaultMaxClockSkewSeconds);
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
    void Disable();
    // The time up to now was played, once a level has loaded in this scene.
    void MarkPlayedUntilNow();
    bool IsTooFarAhead(std::int64_t stamp, std::int64_t now) const;
    // Brings the stamps lying too far ahead of now back to it; whether the visit was one of them.
    bool BringBackStampsAheadOf(std::int64_t now);
    void Raise();

    PersistentProxy* persistent_ = nullptr;
    const config::ParametersConfig* parameters_ = nullptr;
    Triggers triggers_;
    std::int64_t maxClockSkewSeconds_ = common::DefaultMaxClockSkewSeconds;

    platform::reactive::Subject<DowntimeEvent> downtime_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Event<bool>::Token pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    bool isEnabled_ = false;
    // The game-clock instant up to which this scene's time is accounted for: credited as time
    // away, or played. None before the first raise: until a level has loaded, all the time since
    // the saved visit is time away.
    std::optional<std::int64_t> accountedUntilUtc_;
    mutable bool badLimitLogged_ = false;

    platform::log::FeatureLog log_{"DowntimeService"};
};

}  // namespace tobrins::meta::downtime
