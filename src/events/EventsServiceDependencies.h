#pragma once

#include <optional>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/FirstEnterData.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::userdata {
class ICrownResourceProvider;
class IKeyResourceProvider;
class IMechanicsDataProvider;
class IRotationDataProvider;
class IUserDataSaving;
class IStatisticsDataProvider;
class UserDataSaver;
}  // namespace tobrins::userdata

namespace tobrins::events {

class CoolnessService;
class IEventCalendar;
class IEventConfigsLoader;
class IEventContent;
class OldCoolnessService;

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

    // The keys of the event, emptied at a first entry.
    userdata::IKeyResourceProvider* Keys = nullptr;
    // Whether the magic level is locked, kept at a first entry.
    userdata::IMechanicsDataProvider* Mechanics = nullptr;
    // The event balance version, told of every entry and clearing.
    userdata::IUserDataProxy<userdata::BalanceVersionData>* BalanceVersion = nullptr;
    // The rotation last drawn per event type.
    userdata::IRotationDataProvider* Rotation = nullptr;
    // The magic level and hidden magic points the difficulty is chosen by.
    userdata::IUserDataProxy<userdata::GlobalResourcesData>* GlobalResources = nullptr;
    // The global records, saved around every switch of mode.
    userdata::IUserDataSaving* GlobalRecords = nullptr;
    // The current mode's first-enter record (the rotation cheat of development builds sets it).
    userdata::IUserDataProxy<userdata::FirstEnterData>* FirstEnter = nullptr;
    // The event configs and the rotation draws; without them no variant is chosen.
    IEventContent* Content = nullptr;
    const CoolnessService* Coolness = nullptr;
    const OldCoolnessService* OldCoolness = nullptr;
    // A game server is named to keep the event's rating; without one an event's record keeps the
    // rating of this device, and its end is claimed without telling anybody.
    bool HasRatingServer = true;
};

}  // namespace tobrins::events
