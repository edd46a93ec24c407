#pragma once

#include <memory>
#include <string_view>

#include "platform/task/Task.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::vudovorav::view {

// The popup before the drive: it stands for four seconds of game time, telling the player to get
// ready, and closes. It has no close button.
//
// Parts under "Content": "Title" and "Hint".
class VudovoravTimerPopup final : public ui::popup::BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "VudovoravTimerPopup";
    static constexpr std::string_view TemplateKey = "VudovoravTimerPopup";
    static constexpr const char* TitleToken = "VudovoravTimerPopup_Title";
    static constexpr const char* HintToken = "VudovoravTimerPopup_Hint";
    static constexpr double CountdownSeconds = 4.0;

    static void Build(platform::engine::GameObject& root);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<VudovoravTimerPopup>();
    }

    // Ends once the four seconds are over and the popup closed (at once when it closes earlier).
    platform::task::Task<> Countdown();
};

}  // namespace tobrins::vudovorav::view
