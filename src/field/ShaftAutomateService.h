#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "field/IShaftUiView.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::userdata {
class IMechanicsDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::field {

class EntityStateChanged;
class Field;
class ICardsResourceProvider;
class IElixirResourceProvider;
class IUIUnlockService;
class Shaft;
class ShaftAutomationInfoCalculator;

// Keeps the automate button of every shaft overlay in the state of the shaft's automation info,
// opens the automation popup from it, and activates and automates the smithy by itself outside the
// main game's first level (the tutorial does it there).
class ShaftAutomateService {
public:
    using ShowAutomatePopup = std::function<void(const std::shared_ptr<Shaft>&)>;

    // showAutomatePopup: opens the shaft-automation popup for the shaft (not awaited).
    // viewAdded / viewRemoved: the shaft overlays the overlay view spawner adds and removes.
    // persistent: the mode's record (the player's level). isLevelLoaded: the level manager's.
    ShaftAutomateService(ShowAutomatePopup showAutomatePopup, IElixirResourceProvider& elixirs,
                         ICardsResourceProvider& cards,
                         userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                         platform::reactive::Observable<ShaftUiViewPair> viewAdded,
                         platform::reactive::Observable<ShaftUiViewPair> viewRemoved,
                         EntityStateChanged& entityStateChanged, Field& field,
                         const ShaftAutomationInfoCalculator& automationInfo,
                         userdata::IMechanicsDataProvider& mechanics, const IUIUnlockService& uiUnlock,
                         platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded);
    ShaftAutomateService(const ShaftAutomateService&) = delete;
    ShaftAutomateService& operator=(const ShaftAutomateService&) = delete;
    ~ShaftAutomateService();

    void Initialize();
    void Dispose();
    // Every frame: follows the automation unlock of the mechanics record.
    void Tick();
    // In the level-loaded sequence, once the level's entities are on the field.
    void OnLevelLoaded();

    // Activates and automates an inactive smithy, except on the main game's first level.
    void CheckSmithyAutomation();
    // While a level is loaded: the smithy check, then every shaft's button.
    void UpdateVisualState();

private:
    void OnShaftChanged(const std::shared_ptr<Shaft>& shaft);
    void OnViewAdded(const ShaftUiViewPair& added);
    void OnViewRemoved(const ShaftUiViewPair& removed);
    void OnAutomateClicked(const std::shared_ptr<Shaft>& shaft);

    ShowAutomatePopup showAutomatePopup_;
    IElixirResourceProvider& elixirs_;
    ICardsResourceProvider& cards_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    platform::reactive::Observable<ShaftUiViewPair> viewAdded_;
    platform::reactive::Observable<ShaftUiViewPair> viewRemoved_;
    EntityStateChanged& entityStateChanged_;
    Field& field_;
    const ShaftAutomationInfoCalculator& automationInfo_;
    userdata::IMechanicsDataProvider& mechanics_;
    const IUIUnlockService& uiUnlock_;
    platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded_;
    std::unordered_map<const Shaft*, std::weak_ptr<IShaftUiView>> views_;
    std::unordered_map<const Shaft*, platform::reactive::Disposable> clickSubscriptions_;
    bool isObservingMechanics_ = false;
    bool lastAutomationUnlocked_ = false;
    bool reportedMissingSmithy_ = false;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::field
