#include "ui/popup/chestopen/ChestOpenPopupController.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestopen/ChestOpenPopupProvider.h"

namespace tobrins::ui::popup::chestopen {

namespace chest_open_popup_detail {

// The popup once the show is over, whichever way it ended; a popup the manager already removed
// is left alone.
void CloseIfOpen(const std::weak_ptr<platform::engine::GameObject>& object, ChestOpenPopupProvider* popup) {
    if (object.lock() != nullptr && !popup->IsClosing()) {
        popup->Close();
    }
}

// Free of the controller: a controller that is not awaited is dropped by its caller at once, while
// the popup manager lives as long as the scene.
platform::task::Task<> ShowOne(PopupController& popups, ChestOpenPopupController::ViewData viewData) {
    ChestOpenPopupProvider* popup = co_await popups.ShowPopupOfType<ChestOpenPopupProvider>();
    if (popup == nullptr) {
        // The manager has logged why; the chest is the player's all the same.
        co_return;
    }
    const std::weak_ptr<platform::engine::GameObject> object = popup->Owner().Weak();
    window::chest::ChestRewardWindow* window = popup->ChestRewardWindow();
    if (window == nullptr) {
        platform::log::Logger::Error(
            "Chests> the chest-open popup has no reward window; the chest \"{}\" is not shown",
            viewData.ChestConfig.Id);
        CloseIfOpen(object, popup);
        co_return;
    }
    std::exception_ptr failure;
    try {
        co_await window->Show(std::move(viewData));
    } catch (...) {
        failure = std::current_exception();
    }
    CloseIfOpen(object, popup);
    if (failure != nullptr) {
        std::rethrow_exception(failure);
    }
}

platform::task::Task<> ShowAll(PopupController& popups,
                               std::vector<ChestOpenPopupController::ViewData> viewsData) {
    for (ChestOpenPopupController::ViewData& viewData : viewsData) {
        co_await ShowOne(popups, std::move(viewData));
    }
}

}  // namespace chest_open_popup_detail

ChestOpenPopupController::ChestOpenPopupController(PopupController& popups) : popups_(popups) {}

platform::task::Task<> ChestOpenPopupController::ShowAsync(ViewData viewData) {
    return chest_open_popup_detail::ShowOne(popups_, std::move(viewData));
}

platform::task::Task<> ChestOpenPopupController::ShowAsync(std::vector<ViewData> viewsData) {
    return chest_open_popup_detail::ShowAll(popups_, std::move(viewsData));
}

void ChestOpenPopupController::Show(std::vector<ViewData> viewsData) {
    chest_open_popup_detail::ShowAll(popups_, std::move(viewsData)).Forget();
}

}  // namespace tobrins::ui::popup::chestopen
