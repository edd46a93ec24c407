#pragma once

#include <memory>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::meta::cones {
class ConesRewardsManager;
class ConesUiService;
}  // namespace tobrins::meta::cones
namespace tobrins::shop {
class ConesPremiumPurchaseProcessor;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::cones {

class ConesRewardPopup;

// One showing of the cones reward popup: claims, chest contents, the help and premium popups, and
// a fresh draw after every paid reward, the line's close and a premium purchase. The popup's
// subscriptions hold the controller (made shared by the popup factory) until the view is destroyed.
class ConesRewardPopupController : public std::enable_shared_from_this<ConesRewardPopupController> {
public:
    ConesRewardPopupController(PopupController& popups, meta::cones::ConesUiService& ui,
                               meta::cones::ConesRewardsManager& manager,
                               platform::reactive::Observable<platform::reactive::Unit> secondPassed,
                               tobrins::shop::ConesPremiumPurchaseProcessor& premiumPurchases);

    // Completes once the popup is shown and wired (at once when there is no line to show).
    platform::task::Task<> Show();
    // Draws the popup again from fresh view data; nothing once it is gone or without data.
    void OnPopupUpdate();
    ConesRewardPopup* Popup() const { return popup_.Get(); }

private:
    void OnPopupClose();
    void ShowMainChestInfo(const std::string& chestId);

    PopupController& popups_;
    meta::cones::ConesUiService& ui_;
    meta::cones::ConesRewardsManager& manager_;
    platform::reactive::Observable<platform::reactive::Unit> secondPassed_;
    tobrins::shop::ConesPremiumPurchaseProcessor& premiumPurchases_;
    platform::ui::ComponentRef<ConesRewardPopup> popup_;
};

}  // namespace tobrins::ui::popup::cones
