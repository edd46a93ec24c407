#include "meta/downtime/DowntimeService.h"

#include <algorithm>
#include <utility>

#include "common/ServerTime.h"
#include "config/ParametersConfig.h"

namespace tobrins::meta::downtime {

DowntimeService::DowntimeService() = default;

DowntimeService::DowntimeService(PersistentProxy& persistent, const config::ParametersConfig& parameters,
                                 Triggers triggers)
    : persistent_(&persistent), parameters_(&parameters), triggers_(std::move(triggers)) {}

DowntimeService::~DowntimeService() {
    Dispose();
}

void DowntimeService::Initialize() {
    if (persistent_ == nullptr) {
        return;
    }
    if (triggers_.applicationPause != nullptr && pauseToken_ == platform::reactive::Event<bool>::kNoToken) {
        pauseToken_ = triggers_.applicationPause->Add([this](bool paused) { OnApplicationPause(paused); });
    }
    disposables_.Add(triggers_.beforeEventReload.Subscribe([this] { isEnabled_ = false; }));
    disposables_.Add(triggers_.beforeLevelUnload.Subscribe([this] { isEnabled_ = false; }));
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
    if (!paused && isEnabled_) {
        Raise();
    }
}

void DowntimeService::Raise() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    const std::int64_t stamp = std::max(persistent_->ReadOnly().LastVisitTimeUtc(), creditedUntilUtc_);
    std::int64_t seconds = std::max<std::int64_t>(now - stamp, 0);
    const std::int64_t limit = MaxDowntimeSeconds();
    if (seconds > limit) {
        log_.Warning(
            "{} s since the last visit at {} is longer than the {} s an absence is credited for; {} s "
            "are credited",
            seconds, stamp, limit, limit);
        seconds = limit;
    }
    creditedUntilUtc_ = std::max(creditedUntilUtc_, now);
    log_.Log("Away for {} s since {}", seconds, stamp);
    downtime_.OnNext(DowntimeEvent{seconds, stamp});
}

}  // namespace tobrins::meta::downtime
