#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/task/Task.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::vudovorav::view {

// The popup at the end of the drive: the points reached and the button that takes the player back
// to the mine's rewards. It has no close button. The popup manager shows it at once, without
// scaling it in.
//
// Parts under "Content": "Title", "Points" and "TakeRewardsButton".
class VudovoravEndPopup final : public ui::popup::BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "VudovoravEndPopup";
    static constexpr std::string_view TemplateKey = "VudovoravEndPopup";
    static constexpr const char* TitleToken = "VudovoravEndPopup_Title";
    static constexpr const char* PointsToken = "VudovoravEndPopup_Points";
    static constexpr const char* TakeRewardsToken = "VudovoravEndPopup_TakeRewards";

    static void Build(platform::engine::GameObject& root);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<VudovoravEndPopup>();
    }

    void SetPoints(std::int32_t points);
    // The next press of the take-rewards button; canceled when the popup closes first.
    platform::task::Task<> TakeRewardsClick() const;
};

// Shows the end popup with the points and ends once the player has taken the rewards and the
// popup closed; fails when the popup cannot open.
class VudovoravEndPopupController {
public:
    explicit VudovoravEndPopupController(ui::popup::PopupController& popups) : popups_(popups) {}

    platform::task::Task<> Show(std::int32_t points);

private:
    ui::popup::PopupController& popups_;
};

}  // namespace tobrins::vudovorav::view
