#pragma once

#include <string>

#include "ui/popup/ICloseConfirmation.h"

namespace tobrins::config {
struct ParametersConfig;
}

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::gifts {

// Asks before the gift popup's close button closes it, when the mode's parameters ask for it; the
// texts may be the gift's own.
class GiftPopupCloseConfirmation final : public ICloseConfirmation {
public:
    static constexpr const char* DescriptionKey = "GiftPopupCloseConfirmation_Description";
    static constexpr const char* HeaderKey = "GiftPopupCloseConfirmation_Header";

    GiftPopupCloseConfirmation(PopupController& popups, const config::ParametersConfig& parameters,
                               std::string giftId);

    platform::task::Task<bool> Confirm(platform::task::CancellationToken token) override;

private:
    PopupController& popups_;
    const config::ParametersConfig& parameters_;
    std::string giftId_;
};

}  // namespace tobrins::ui::popup::gifts
