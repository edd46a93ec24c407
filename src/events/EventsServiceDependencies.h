#pragma once

#include <optional>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::userdata {
class ICrownResourceProvider;
class IStatisticsDataProvider;
class UserDataSaver;
}  // namespace tobrins::userdata

namespace tobrins::events {

class IEventCalendar;
class IEventConfigsLoader;

// What the events service reads and calls, each outliving the service. An absent one gives the
// safe answer of its question: no calendar offers no event, no level reads 0, no crowns read 0, no
// saver reads no event level, no loader loads no configs, no second stream schedules nothing.
struct EventsServiceDependencies {
    const IEventCalendar* Calendar = nullptr;
    // The current mode's persistent record (the player's level).
    userdata::IUserDataProxy<userdata::PersistentData>* Persistent = nullptr;
    userdata::ICrownResourceProvider* Crowns = nullptr;
    // The global statistics record (the saved time in the current event).
    userdata::IStatisticsDataProvider* Statistics = nullptr;
    userdata::UserDataSaver* Saver = nullptr;
    IEventConfigsLoader* ConfigsLoader = nullptr;
    // One value per second of game time (the second ticker): the schedules hang on it.
    platform::reactive::Observable<platform::reactive::Unit> SecondPassedStream;
    // One value per second of real time, on which the session timer counts; without one it counts
    // the frame clock's real seconds itself.
    std::optional<platform::reactive::Observable<platform::reactive::Unit>> RealSecondStream;
};

}  // namespace tobrins::events
