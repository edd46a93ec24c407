#pragma once

#include <string>

#include "config/GiftConfig.h"

#include "platform/task/Task.h"
#include "ui/popup/gifts/OpeningSourceType.h"

namespace tobrins::common {
class SecondTickerService;
}
namespace tobrins::meta::gift {
class GiftControllerEvents;
}
namespace tobrins::config {
struct ParametersConfig;
}

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::gifts {

class GiftViewService;

// One showing of a gift's popup: the layout the mode's parameters choose, filled from the view
// service, with the close confirmation; it counts down each second and closes when the gift runs
// out. The card's info button opens the card's upgrade popup.
class GiftPopupController {
public:
    GiftPopupController(PopupController& popups, GiftViewService& views, const config::GiftConfigs& gifts,
                        const config::ParametersConfig& parameters,
                        tobrins::common::SecondTickerService& ticker,
                        const meta::gift::GiftControllerEvents& events);
    virtual ~GiftPopupController() = default;

    // Completes once the view is open; a gift without a config is logged and opens nothing.
    virtual platform::task::Task<> Show(const std::string& giftId, OpeningSourceType source);

protected:
    // For stand-ins that record the showing.
    GiftPopupController() = default;
    GiftPopupController(const GiftPopupController&) = default;
    GiftPopupController& operator=(const GiftPopupController&) = default;

private:
    PopupController* popups_ = nullptr;
    GiftViewService* views_ = nullptr;
    // The mode's configs, refilled in place when they are reloaded.
    const config::GiftConfigs* gifts_ = nullptr;
    const config::ParametersConfig* parameters_ = nullptr;
    tobrins::common::SecondTickerService* ticker_ = nullptr;
    const meta::gift::GiftControllerEvents* events_ = nullptr;
};

}  // namespace tobrins::ui::popup::gifts
