/*
 * Opens the pass popup, fills it from the pass manager and connects its two outgoing streams. A
 * buy press closes the popup and hands the pass id to the manager; an info press works out a zone
 * and starts a second popup for it. The handlers hold pointers to the services and not to this
 * controller, so they go on working after Show has finished, as long as the services outlive the
 * popup.
 */
#include "ui/popup/adventure/AdventurePremiumPassPopupController.h"

#include <cstdint>
#include <memory>
#include <string>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventurePremiumPassManager.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/adventure/AdventurePopupControllerFactory.h"
#include "ui/popup/adventure/AdventurePremiumPassInfoPopupController.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupProvider.h"

namespace tobrins::ui::popup::adventure {

AdventurePremiumPassPopupController::AdventurePremiumPassPopupController(
    PopupController& popups, tobrins::adventure::AdventurePremiumPassManager& passManager,
    AdventurePopupControllerFactory& popupFactory, tobrins::adventure::AdventureLevelDataController& level,
    tobrins::adventure::AdventureLogicManager& logicManager)
    : popups_(&popups),
      passManager_(&passManager),
      popupFactory_(&popupFactory),
      level_(&level),
      logicManager_(&logicManager) {}

platform::task::Task<> AdventurePremiumPassPopupController::Show() {
    // The protected default constructor leaves all the pointers null together, so this one test
    // covers the rest.
    if (popups_ == nullptr) {
        co_return;
    }
    AdventurePremiumPassPopupProvider* popup =
        co_await popups_->ShowPopupOfType<AdventurePremiumPassPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    popup->Show(passManager_->GetPremiumPassesView());
    tobrins::adventure::AdventurePremiumPassManager* passes = passManager_;
    // The press comes long after this call, so the popup is reached through a reference that is
    // asked again, not a raw pointer.
    platform::ui::ComponentRef<AdventurePremiumPassPopupProvider> view(popup);
    popup->OnBuy()
        .Subscribe([view, passes](const std::string& id) {
            // Closed first: the store's dialog opens over the map, not over the popup.
            if (auto* shown = view.Get()) {
                shown->Close();
            }
            passes->BuyPremiumPass(id);
        })
        .AddTo(*popup);
    AdventurePopupControllerFactory* factory = popupFactory_;
    tobrins::adventure::AdventureLogicManager* logic = logicManager_;
    tobrins::adventure::AdventureLevelDataController* level = level_;
    popup->InfoClick()
        .Subscribe([factory, logic, level] {
            // Worked out at each press, not when the popup opens: the zone with a pass on offer if
            // there is one, else the last unlocked zone.
            std::int32_t zone = -1;
            if (!logic->TryGetZoneForPremiumBuy(zone)) {
                zone = level->LevelData().LastUnlockedZoneNumber();
            }
            // The lambda takes the controller and zone as parameters because a coroutine copies
            // its parameters into its own frame. Captures would stay in the temporary closure,
            // which is gone at the end of the statement while the task may still run.
            if (auto info = factory->Construct<AdventurePremiumPassInfoPopupController>()) {
                // Kept alive by its own showing.
                [](std::shared_ptr<AdventurePremiumPassInfoPopupController> held, std::int32_t z)
                    -> platform::task::Task<> { co_await held->Show(z); }(std::move(info), zone).Forget();
            }
        })
        .AddTo(*popup);
}

}  // namespace tobrins::ui::popup::adventure
