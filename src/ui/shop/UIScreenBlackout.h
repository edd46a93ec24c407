#pragma once

#include "shop/IScreenBlackout.h"

namespace tobrins::ui {
class UIBlackoutService;
}

namespace tobrins::ui::shop {

// The interface's blackout as the purchases see it.
class UIScreenBlackout final : public tobrins::shop::IScreenBlackout {
public:
    // The service outlives the adapter.
    explicit UIScreenBlackout(UIBlackoutService& blackout) : blackout_(blackout) {}

    void Register() override;
    void Unregister() override;
    void ShowWaitingImage() override;
    void HideWaitingImage() override;

private:
    UIBlackoutService& blackout_;
};

}  // namespace tobrins::ui::shop
