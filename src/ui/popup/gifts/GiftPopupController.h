#pragma once

#include <string>
#include "platform/task/Task.h"
#include "ui/popup/gifts/OpeningSourceType.h"

namespace tobrins::ui::popup::gifts {

// Opens a gift's popup.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class GiftPopupController {
public:
    virtual ~GiftPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show(const std::string& giftId, OpeningSourceType source) = 0;

protected:
    GiftPopupController() = default;
    GiftPopupController(const GiftPopupController&) = default;
    GiftPopupController& operator=(const GiftPopupController&) = default;
};

}  // namespace tobrins::ui::popup::gifts
