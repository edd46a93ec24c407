/*
 * Measures how long the player was away and publishes it as a DowntimeEvent. A level load or a
 * return from the background leads to Raise, which first pulls back stamps too far in the future,
 * then measures from the later of the saved visit and accountedUntilUtc_, caps the result and
 * emits it. Going to the background or being disabled moves accountedUntilUtc_ forward, so time
 * played is left out. Initialize sets up the triggers, but nothing is raised until OnLevelLoaded
 * enables the service.
 */
#include "meta/downtime/DowntimeService.h"

#include <algorithm>
#include <utility>

#include "common/ServerTime.h"
#include "common/VisitClock.h"
#include "config/ParametersConfig.h"

namespace tobrins::meta::downtime {

DowntimeService::DowntimeService() = default;

// A negative skew is raised to 0, which IsTooFarAhead relies on when it casts the bound to
// unsigned.
DowntimeService::DowntimeService(PersistentProxy& persistent, const config::ParametersConfig& parameters,
                                 Triggers triggers, std::int64_t maxClockSkewSeconds)
    : persistent_(&persistent),
      parameters_(&parameters),
      triggers_(std::move(triggers)),
      maxClockSkewSeconds_(std::max<std::int64_t>(maxClockSkewSeconds, 0)) {}

DowntimeService::~DowntimeService() {
    // The pause handler captures this, so it has to be removed before the object goes away.
    Dispose();
}

void DowntimeService::Initialize() {
    // An object built by the protected default constructor has no record and stays inert here and
    // in OnLevelLoaded.
    if (persistent_ == nullptr) {
        return;
    }
    // The token check keeps a repeated call from adding a second pause handler.
    if (triggers_.applicationPause != nullptr && pauseToken_ == platform::reactive::Event<bool>::kNoToken) {
        pauseToken_ = triggers_.applicationPause->Add([this](bool paused) { OnApplicationPause(paused); });
    }
    disposables_.Add(triggers_.beforeEventReload.Subscribe([this] { Disable(); }));
    disposables_.Add(triggers_.beforeLevelUnload.Subscribe([this] { Disable(); }));
}

void DowntimeService::OnLevelLoaded() {
    if (persistent_ == nullptr) {
        return;
    }
    isEnabled_ = true;
    Raise();
}

void DowntimeService::Dispose() {
    if (triggers_.applicationPause != nullptr && pauseToken_ != platform::reactive::Event<bool>::kNoToken) {
        triggers_.applicationPause->Remove(pauseToken_);
    }
    // Resetting the token makes a second Dispose harmless and lets Initialize add the handler
    // again.
    pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    disposables_.Clear();
    isEnabled_ = false;
}

std::int64_t DowntimeService::MaxDowntimeSeconds() const {
    const std::int64_t limit = parameters_ != nullptr ? parameters_->MaxDowntimeSeconds : 0;
    if (limit > 0) {
        return limit;
    }
    if (!badLimitLogged_) {
        // Once per scene: the raise that met it still goes ahead with the default.
        badLimitLogged_ = true;
        log_.Error("The parameter maxDowntimeSeconds is {}; an absence is credited for at most {} s", limit,
                   DefaultMaxDowntimeSeconds);
    }
    return DefaultMaxDowntimeSeconds;
}

void DowntimeService::OnApplicationPause(bool paused) {
    if (paused) {
        // The visit stamp may not move (saving held off or locked): what was played until now
        // must not come back as time away on the return.
        MarkPlayedUntilNow();
        return;
    }
    // isEnabled_ becomes true only in OnLevelLoaded after its null check, so Raise can rely on
    // persistent_ here.
    if (isEnabled_) {
        Raise();
    }
}

void DowntimeService::Disable() {
    isEnabled_ = false;
    MarkPlayedUntilNow();
}

void DowntimeService::MarkPlayedUntilNow() {
    // Before the first raise the value stays empty, because setting it would swallow the time
    // since the saved visit. The max keeps a clock set back from moving it backwards.
    if (accountedUntilUtc_.has_value()) {
        accountedUntilUtc_ = std::max(*accountedUntilUtc_, common::ServerTime::CurrentUtc());
    }
}

// With a skew of 300 and now at 1000, a stamp of 1300 is still accepted and 1301 is too far ahead.
bool DowntimeService::IsTooFarAhead(std::int64_t stamp, std::int64_t now) const {
    // The difference of two signed 64-bit values fits an unsigned one.
    return stamp > now && static_cast<std::uint64_t>(stamp) - static_cast<std::uint64_t>(now) >
                              static_cast<std::uint64_t>(maxClockSkewSeconds_);
}

bool DowntimeService::BringBackStampsAheadOf(std::int64_t now) {
    // This mark needs the same correction as the saved stamps: Raise takes the later of the two,
    // so a mark left in the future would hold the time away at 0.
    if (accountedUntilUtc_.has_value() && IsTooFarAhead(*accountedUntilUtc_, now)) {
        log_.Warning(
            "The clock ({}) is more than {} s behind the time this scene accounted for ({}); it "
            "counts from now",
            now, maxClockSkewSeconds_, *accountedUntilUtc_);
        accountedUntilUtc_ = now;
    }
    const auto& saved = persistent_->ReadOnly();
    const std::int64_t visit = saved.LastVisitTimeUtc();
    const std::int64_t freeTobrin = saved.LastFreeWorkerSpawnUtc();
    const bool visitAhead = IsTooFarAhead(visit, now);
    const bool freeTobrinAhead = IsTooFarAhead(freeTobrin, now);
    // Leaves before ReadWrite and RequestSave, so an ordinary raise does not touch the record.
    if (!visitAhead && !freeTobrinAhead) {
        return false;
    }
    log_.Warning(
        "The clock ({}) is more than {} s behind the saved stamps (last visit {}, last free tobrin {}): "
        "they were written by a clock set far forward; those ahead are brought back to now and the gap "
        "counts as no time away",
        now, maxClockSkewSeconds_, visit, freeTobrin);
    userdata::PersistentData& record = persistent_->ReadWrite();
    if (visitAhead) {
        record.LastVisitTimeUtc = common::VisitClock::Capped(now);
    }
    if (freeTobrinAhead) {
        record.LastFreeWorkerSpawnUtc = now;
    }
    persistent_->RequestSave();
    // Only the visit matters to the caller; a corrected free tobrin stamp does not change the time
    // away.
    return visitAhead;
}

void DowntimeService::Raise() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    const bool visitBroughtBack = BringBackStampsAheadOf(now);
    // After a correction the visit counts as exactly now, whatever Capped stored in the record.
    const std::int64_t visit = visitBroughtBack ? now : persistent_->ReadOnly().LastVisitTimeUtc();
    // With a saved visit at 1000, time accounted for until 1600 and now at 1900, the absence is
    // 300 s, not 900.
    const std::int64_t stamp = std::max(visit, accountedUntilUtc_.value_or(0));
    std::int64_t seconds = std::max<std::int64_t>(now - stamp, 0);
    const std::int64_t limit = MaxDowntimeSeconds();
    if (seconds > limit) {
        log_.Warning(
            "{} s since the last visit at {} is longer than the {} s an absence is credited for; {} s "
            "are credited",
            seconds, stamp, limit, limit);
        seconds = limit;
    }
    // Moved on before the event goes out, so a raise triggered by a subscriber does not credit the
    // same absence again. It advances to now even when the seconds were cut, so the excess is not
    // paid later.
    accountedUntilUtc_ = std::max(accountedUntilUtc_.value_or(now), now);
    log_.Log("Away for {} s since {}", seconds, stamp);
    // The stamp is the true starting point even after a cut, so stamp plus seconds can lie before
    // now.
    downtime_.OnNext(DowntimeEvent{seconds, stamp});
}

}  // namespace tobrins::meta::downtime
