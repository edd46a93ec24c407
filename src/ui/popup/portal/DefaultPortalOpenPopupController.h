#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "field/Portal.h"
#include "ui/popup/portal/PortalOpenPopupController.h"

namespace tobrins::ui::popup::portal {

// Until the portal popup is built: a filled portal goes on to the next level at once, as the
// popup's go-to-next-mine button will; one not filled yet shows nothing.
class DefaultPortalOpenPopupController final : public PortalOpenPopupController {
public:
    using Activation = std::function<void(const std::shared_ptr<field::Portal>&)>;

    explicit DefaultPortalOpenPopupController(Activation onGoToNextMineClick)
        : onGoToNextMineClick_(std::move(onGoToNextMineClick)) {}

    platform::task::Task<> Show(std::shared_ptr<field::Portal> portal) override {
        if (portal != nullptr && portal->FillRatio() >= 1.0f && onGoToNextMineClick_) {
            onGoToNextMineClick_(portal);
        }
        co_return;
    }

private:
    Activation onGoToNextMineClick_;
};

}  // namespace tobrins::ui::popup::portal
