#pragma once

#include "meta/downtime/DowntimeEvent.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::meta::downtime {

// The time the player spent away. The stream fires when a level has loaded and on every return
// from the background while the service is enabled; it is disabled before a mode reload and before
// a level unload.
//
// Declared here with what the field's spawners read; measuring the time away comes with the meta
// services. Until then nothing is raised.
class DowntimeService {
public:
    DowntimeService() = default;
    virtual ~DowntimeService() = default;
    DowntimeService(const DowntimeService&) = delete;
    DowntimeService& operator=(const DowntimeService&) = delete;

    virtual platform::reactive::Observable<DowntimeEvent> DowntimeStream() const { return downtime_; }

protected:
    void RaiseDowntime(const DowntimeEvent& event) { downtime_.OnNext(event); }

private:
    platform::reactive::Subject<DowntimeEvent> downtime_;
};

}  // namespace tobrins::meta::downtime
