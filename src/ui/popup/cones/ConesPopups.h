#pragma once

#include <memory>

#include "meta/cones/IConesPopups.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::cones {

class ConesHelpPopupController;
class ConesPremiumPopupController;

// Opens the cones popups through the popup factory of the main game.
class ConesPopups final : public meta::cones::IConesPopups {
public:
    explicit ConesPopups(PopupController& popups);
    ~ConesPopups() override;
    ConesPopups(const ConesPopups&) = delete;
    ConesPopups& operator=(const ConesPopups&) = delete;

    platform::task::Task<> ShowRewardsPopup() override;
    void ShowHelpPopup() override;
    void ShowPremiumPopup() override;

private:
    PopupController& popups_;
    // The last help and premium showings, kept while their popups open.
    std::shared_ptr<ConesHelpPopupController> help_;
    std::shared_ptr<ConesPremiumPopupController> premium_;
};

}  // namespace tobrins::ui::popup::cones
