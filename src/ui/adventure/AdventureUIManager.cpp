/*
 * Opens the adventure HUD in a coroutine, hands it the services it shows, and relays events in
 * both directions. HUD closes and region picks leave through this class's own subjects, while zone
 * unlocks travel from the logic manager into the HUD's zone list. The running task sits in
 * opening_ and the subscriptions in disposables_, which is how Dispose can end both.
 */
#include "ui/adventure/AdventureUIManager.h"

#include <utility>

#include "adventure/AdventureLogicManager.h"
#include "adventure/IAdventureZoneInfoProvider.h"
#include "platform/log/Logger.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowSource.h"
#include "ui/window/adventure/AdventureHudComponentWindow.h"

namespace tobrins::ui::adventure {

using window::adventure::AdventureHudComponentWindow;

AdventureUIManager::AdventureUIManager(Services services) : services_(std::move(services)) {}

AdventureUIManager::~AdventureUIManager() {
    Dispose();
}

void AdventureUIManager::Initialize() {
    opening_ = OpenHud();
}

void AdventureUIManager::Dispose() {
    disposables_.Clear();
    opening_ = {};
}

AdventureHudComponentWindow* AdventureUIManager::HudWindow() const {
    return hudWindow_.Get();
}

platform::task::Task<> AdventureUIManager::OpenHud() {
    AdventureHudComponentWindow* hud =
        co_await services_.Windows.ShowWindowOfType<AdventureHudComponentWindow>(
            window::WindowSource::Unknown);
    if (hud == nullptr) {
        platform::log::Logger::Error("Adventure> The adventure HUD cannot open");
        co_return;
    }
    // Stored before the wiring, because HudWindow and the unlock handler below read it; a failed
    // opening leaves it untouched and subscribes to nothing.
    hudWindow_.Reset(hud);
    const auto zones = services_.ZoneInfo.GetZonesInfo();
    // Calling an empty std::function throws, so an unset Resources is passed on as null.
    hud->Initialize(services_.GlobalUserData, services_.PopupFactory, zones,
                    services_.Resources ? services_.Resources() : nullptr, services_.PremiumPassManager,
                    services_.LogicManager, services_.LevelController);
    hud->CloseStream()
        .Subscribe([this](window::WindowCloseReason) { closeStream_.OnNext(platform::reactive::Unit{}); })
        .AddTo(disposables_);
    hud->RegionSelectedStream()
        .Subscribe([this](std::int32_t zone) { regionSelectedStream_.OnNext(zone); })
        .AddTo(disposables_);
    services_.LogicManager.ZoneUnlockedStream()
        .Subscribe([this](std::int32_t zone) {
            // Looked up again at each unlock, since the window may be gone by then.
            if (auto* shown = hudWindow_.Get()) {
                if (auto* zonesList = shown->GetZonesScrollController()) {
                    zonesList->UnlockZone(zone);
                }
            }
        })
        .AddTo(disposables_);
}

}  // namespace tobrins::ui::adventure
