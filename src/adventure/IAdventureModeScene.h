#pragma once

#include <memory>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::adventure {

class IAdventureVisit;

// What the adventure mode needs of the game scene it is shown in: a fresh visit, the reload
// screen, and the mine's field, windows and popups giving way to the map and coming back.
class IAdventureModeScene {
public:
    virtual ~IAdventureModeScene() = default;

    // A new child root with its services built, its tutorial and analytics started.
    virtual std::unique_ptr<IAdventureVisit> BindVisit() = 0;
    virtual void ShowReloadScreen() = 0;
    virtual void HideReloadScreen() = 0;
    // The field's taps and drags off, the field's world hidden, the windows hidden and the popups
    // closing, the world UI and the adventure's objects switched to the map. An open resource bar
    // comes back, its unlock buttons taking no clicks while claimInProgress holds (subscribed in
    // visitSubscriptions).
    virtual void HideMainGame(platform::reactive::ReadOnlyReactiveProperty<bool> claimInProgress,
                              platform::reactive::CompositeDisposable& visitSubscriptions) = 0;
    // The reverse of HideMainGame, the world's size back to the mine's, the field's taps and drags on.
    virtual void ShowMainGame() = 0;

protected:
    IAdventureModeScene() = default;
    IAdventureModeScene(const IAdventureModeScene&) = default;
    IAdventureModeScene& operator=(const IAdventureModeScene&) = default;
};

}  // namespace tobrins::adventure
