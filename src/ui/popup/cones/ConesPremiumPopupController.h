#pragma once

#include "platform/task/Task.h"

namespace tobrins::meta::cones {
class ConesUiService;
}
namespace tobrins::shop {
class ConesPremiumPurchaseProcessor;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::cones {

// One showing of the cones premium popup: its buy button starts one purchase and closes it.
class ConesPremiumPopupController {
public:
    ConesPremiumPopupController(PopupController& popups, meta::cones::ConesUiService& ui,
                                tobrins::shop::ConesPremiumPurchaseProcessor& purchases)
        : popups_(popups), ui_(ui), purchases_(purchases) {}

    // Opens nothing without view data or without the line's premium data.
    platform::task::Task<> Show();

private:
    PopupController& popups_;
    meta::cones::ConesUiService& ui_;
    tobrins::shop::ConesPremiumPurchaseProcessor& purchases_;
};

}  // namespace tobrins::ui::popup::cones
