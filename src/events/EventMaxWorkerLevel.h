#pragma once

#include <cstdint>
#include <functional>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::events {

class EventsService;

// In an event's scene: keeps the highest worker level of the field in the event record, taken each
// time the mode's records are about to be saved while a level is loaded.
class EventMaxWorkerLevel {
public:
    struct Sources {
        // Fires each time a save of the mode's records is requested.
        platform::reactive::Observable<platform::reactive::Unit> BeforeSave;
        std::function<bool()> IsLevelLoaded;
        // The highest level of a worker on the field.
        std::function<std::int32_t()> MaxWorkerLevel;
    };

    EventMaxWorkerLevel(EventsService& events, Sources sources);
    ~EventMaxWorkerLevel();
    EventMaxWorkerLevel(const EventMaxWorkerLevel&) = delete;
    EventMaxWorkerLevel& operator=(const EventMaxWorkerLevel&) = delete;

    void Initialize();
    void Dispose();

private:
    EventsService& events_;
    Sources sources_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::events
