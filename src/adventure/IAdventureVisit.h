#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::adventure {

class AdventureLevelDataController;
class AdventureLogicManager;
class IAdventureEnvironmentManager;
class IAdventureZoneInfoProvider;

// One visit of the adventure map: the child root with the visit's services, built and bound when
// the visit begins and thrown away at its end. The adventure service drives it through these steps.
class IAdventureVisit {
public:
    virtual ~IAdventureVisit() = default;

    virtual AdventureLogicManager& LogicManager() = 0;
    virtual AdventureLevelDataController& LevelController() = 0;
    virtual IAdventureEnvironmentManager& EnvironmentManager() = 0;
    virtual const IAdventureZoneInfoProvider& ZoneInfoProvider() = 0;

    // Starts loading the adventure's content; what reads it waits for the load.
    virtual void LoadContent() = 0;
    // Lets go of the content; nothing when no load was started.
    virtual void ReleaseContent() = 0;
    // Reads the map, sizes the world to it and initialises the visit's services in their order, then
    // places the world-anchored views and the fogs. Fails when a step fails.
    virtual platform::task::Task<> StartGame() = 0;
    // The adventure HUD's requests to leave.
    virtual platform::reactive::Observable<platform::reactive::Unit> CloseRequested() = 0;
    // False while a cell's reward is being claimed.
    virtual bool IsCanCloseAdventure() = 0;
    // The analytics of the visit's begin and end.
    virtual void OnEntered() = 0;
    virtual void OnExit() = 0;
    // The intro popup on every entry until its compasses are claimed; the caller does not wait.
    virtual void ShowIntroIfDue() = 0;
    // Disposes the visit's services in their order; the camera goes back to the mine. Once.
    virtual void Dispose() = 0;

protected:
    IAdventureVisit() = default;
    IAdventureVisit(const IAdventureVisit&) = default;
    IAdventureVisit& operator=(const IAdventureVisit&) = default;
};

}  // namespace tobrins::adventure
