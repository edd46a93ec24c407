/*
 * Opens the chest info popup and fills it once it is there. The three showing methods differ only
 * in the level and the event rewards flag they hand to one shared coroutine. The static entry
 * makes its own controller and leaves it to a second, detached coroutine.
 */
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"

#include <memory>
#include <utility>

#include "ui/popup/PopupController.h"
#include "ui/popup/chestinfo/BasicChestInfoPopupProvider.h"

namespace tobrins::ui::popup::chestinfo {

namespace main_chest_info_detail {

// Free of the controller, which its caller drops as soon as the show has started.
platform::task::Task<> ShowChest(PopupController& popups, ChestInfoSources sources, std::string chestId,
                                 ChestInfoSources::Level level, bool forEventRewards) {
    // The sources and the id are parameters by value and so survive this wait in the coroutine's
    // frame; popups is a reference and must outlive the show.
    BasicChestInfoPopupProvider* popup = co_await popups.ShowPopupOfType<BasicChestInfoPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    // Read after the wait, so the data reflects the chest's state when the popup is ready, not
    // when it was asked for.
    if (const auto data = sources.Describe(chestId, level, forEventRewards)) {
        popup->SetChestData(*data);
    } else {
        popup->HideChest();
    }
}

// Holds the controller a factory made for as long as its showing runs.
platform::task::Task<> ShowHeldForEventRewards(std::shared_ptr<MainChestInfoPopupController> held,
                                               std::string chestId) {
    // The by-value pointer keeps the controller alive across this wait, so an override of
    // ShowForEventRewards may use its members throughout.
    co_await held->ShowForEventRewards(std::move(chestId));
}

}  // namespace main_chest_info_detail

MainChestInfoPopupController::MainChestInfoPopupController(PopupController& popups, ChestInfoSources sources)
    : popups_(popups), sources_(std::move(sources)) {}

platform::task::Task<> MainChestInfoPopupController::Show(std::string chestId) {
    // Passes a copy of sources_, so the controller keeps its own for another call.
    return main_chest_info_detail::ShowChest(popups_, sources_, std::move(chestId),
                                             ChestInfoSources::Level::MainGame, false);
}

platform::task::Task<> MainChestInfoPopupController::ShowEventChest(std::string chestId) {
    return main_chest_info_detail::ShowChest(popups_, sources_, std::move(chestId),
                                             ChestInfoSources::Level::Current, false);
}

platform::task::Task<> MainChestInfoPopupController::ShowForEventRewards(std::string chestId) {
    return main_chest_info_detail::ShowChest(popups_, sources_, std::move(chestId),
                                             ChestInfoSources::Level::MainGame, true);
}

void MainChestInfoPopupController::StartForEventRewards(PopupController& popups, std::string chestId) {
    std::shared_ptr<MainChestInfoPopupController> info =
        popups.CreateController<MainChestInfoPopupController>();
    if (info == nullptr) {
        return;
    }
    // The moved pointer makes the coroutine an owner of the controller, and Forget detaches the
    // task, so the caller cannot wait for the showing.
    main_chest_info_detail::ShowHeldForEventRewards(std::move(info), std::move(chestId)).Forget();
}

}  // namespace tobrins::ui::popup::chestinfo
