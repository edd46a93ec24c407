/*
 * Opens each cones popup by creating its controller through the popup factory and running its
 * Show; a null controller opens nothing. The rewards popup can be awaited, while the help and
 * premium calls return without waiting.
 */
#include "ui/popup/cones/ConesPopups.h"

#include <utility>

#include "ui/popup/PopupController.h"
#include "ui/popup/cones/ConesHelpPopupController.h"
#include "ui/popup/cones/ConesPremiumPopupController.h"
#include "ui/popup/cones/ConesRewardPopupController.h"

namespace tobrins::ui::popup::cones {

ConesPopups::ConesPopups(PopupController& popups) : popups_(popups) {}

ConesPopups::~ConesPopups() = default;

platform::task::Task<> ConesPopups::ShowRewardsPopup() {
    if (const std::shared_ptr<ConesRewardPopupController> controller =
            popups_.CreateController<ConesRewardPopupController>()) {
        // The coroutine holds the controller until Show has finished.
        co_await controller->Show();
    }
}

void ConesPopups::ShowHelpPopup() {
    if (auto controller = popups_.CreateController<ConesHelpPopupController>()) {
        // Show is not awaited, so the member keeps the controller alive meanwhile; a later call
        // replaces it.
        help_ = std::move(controller);
        help_->Show().Forget();
    }
}

void ConesPopups::ShowPremiumPopup() {
    if (auto controller = popups_.CreateController<ConesPremiumPopupController>()) {
        premium_ = std::move(controller);
        premium_->Show().Forget();
    }
}

}  // namespace tobrins::ui::popup::cones
