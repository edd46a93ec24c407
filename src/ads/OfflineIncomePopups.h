#pragma once

#include <memory>

#include "ads/IOfflineIncomePopupController.h"

namespace tobrins::ads {

// The offline-income popups of the game scene.
//
// Declared here with what the shaft work asks; the popup itself comes with the popups. Until then
// there is none to open: an offer stays in the saved queue and is paid at the next start.
class OfflineIncomePopups : public IOfflineIncomePopups {
public:
    std::shared_ptr<IOfflineIncomePopupController> CreateController() override { return nullptr; }
    platform::task::Task<std::shared_ptr<AbstractOfflineIncomePopupProvider>> TryGetPopupAsync() override {
        co_return nullptr;
    }
};

}  // namespace tobrins::ads
