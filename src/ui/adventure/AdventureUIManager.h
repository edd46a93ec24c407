#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::adventure {
class AdventureLevelDataController;
class AdventureLogicManager;
class AdventurePremiumPassManager;
class AdventureResourceProvider;
class IAdventureZoneInfoProvider;
}  // namespace tobrins::adventure
namespace tobrins::ui::popup::adventure {
class AdventurePopupControllerFactory;
}
namespace tobrins::ui::window {
class WindowController;
}
namespace tobrins::ui::window::adventure {
class AdventureHudComponentWindow;
}
namespace tobrins::userdata {
class ICompassResourceProvider;
}

namespace tobrins::ui::adventure {

// The adventure mode's screen: opens the adventure HUD for the visit, wires it to the adventure's
// services and reports its closing and its zone picks to the rest of the mode. One per visit.
class AdventureUIManager {
public:
    struct Services {
        window::WindowController& Windows;
        // The player's global records (the compasses).
        userdata::ICompassResourceProvider& GlobalUserData;
        popup::adventure::AdventurePopupControllerFactory& PopupFactory;
        tobrins::adventure::AdventurePremiumPassManager& PremiumPassManager;
        tobrins::adventure::AdventureLogicManager& LogicManager;
        tobrins::adventure::AdventureLevelDataController& LevelController;
        const tobrins::adventure::IAdventureZoneInfoProvider& ZoneInfo;
        // The adventure content asset, once loaded; null before.
        std::function<std::shared_ptr<const tobrins::adventure::AdventureResourceProvider>()> Resources;
    };

    explicit AdventureUIManager(Services services);
    ~AdventureUIManager();
    AdventureUIManager(const AdventureUIManager&) = delete;
    AdventureUIManager& operator=(const AdventureUIManager&) = delete;

    // Starts opening the HUD and returns at once; the HUD is wired once it is shown.
    void Initialize();
    // Ends the subscriptions and an opening still under way; the HUD itself is closed by leaving.
    void Dispose();

    // Once for every close of the HUD, whatever the reason.
    platform::reactive::Observable<platform::reactive::Unit> CloseStream() const {
        return closeStream_.AsObservable();
    }
    // The zone of every region button tapped.
    platform::reactive::Observable<std::int32_t> RegionSelectedStream() const {
        return regionSelectedStream_.AsObservable();
    }
    // The HUD, once shown; null before and after.
    window::adventure::AdventureHudComponentWindow* HudWindow() const;

private:
    platform::task::Task<> OpenHud();

    Services services_;
    platform::ui::ComponentRef<window::adventure::AdventureHudComponentWindow> hudWindow_;
    platform::reactive::Subject<platform::reactive::Unit> closeStream_;
    platform::reactive::Subject<std::int32_t> regionSelectedStream_;
    platform::reactive::CompositeDisposable disposables_;
    platform::task::Task<> opening_;
};

}  // namespace tobrins::ui::adventure
