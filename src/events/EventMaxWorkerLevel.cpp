/*
 * Copies the field's highest worker level into the events service whenever a save is announced,
 * from Initialize until Dispose.
 */
#include "events/EventMaxWorkerLevel.h"

#include <utility>

#include "events/EventsService.h"

namespace tobrins::events {

EventMaxWorkerLevel::EventMaxWorkerLevel(EventsService& events, Sources sources)
    : events_(events), sources_(std::move(sources)) {}

EventMaxWorkerLevel::~EventMaxWorkerLevel() {
    Dispose();
}

void EventMaxWorkerLevel::Initialize() {
    disposable_.Add(sources_.BeforeSave.Subscribe([this](const platform::reactive::Unit&) {
        // Calling an empty std::function throws, so each is tested before its call; the level is
        // read only once loaded.
        if (sources_.IsLevelLoaded && sources_.IsLevelLoaded() && sources_.MaxWorkerLevel) {
            events_.SetMaxWorkerLevel(sources_.MaxWorkerLevel());
        }
    }));
}

void EventMaxWorkerLevel::Dispose() {
    disposable_.Clear();
}

}  // namespace tobrins::events
