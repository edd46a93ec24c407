#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::timepotion {

// The popup of a time potion used at once: the time it skips and the coins the automated shafts
// earn in it, both counting up from zero beside the potion's portrait. It only shows; the caller
// gives the potion's effect.
//
// Made without its services (a stand-in), the showing is logged and completes at once.
class ApplyTimePotionPopupController {
public:
    // The potion as the popup shows it.
    struct ViewData {
        std::string IconSprite;
        std::string Amount;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };
    // The coins the automated shafts earn in that many seconds.
    using CoinsFor = std::function<platform::numeric::BigInteger(std::int64_t seconds)>;

    ApplyTimePotionPopupController() = default;
    ApplyTimePotionPopupController(PopupController& popups, CoinsFor coins)
        : popups_(&popups), coins_(std::move(coins)) {}
    virtual ~ApplyTimePotionPopupController() = default;
    ApplyTimePotionPopupController(const ApplyTimePotionPopupController&) = delete;
    ApplyTimePotionPopupController& operator=(const ApplyTimePotionPopupController&) = delete;

    // Completes when the popup has closed (at once when it cannot open).
    virtual platform::task::Task<void> Show(std::int64_t seconds, ViewData viewData);

private:
    PopupController* popups_ = nullptr;
    CoinsFor coins_;
};

}  // namespace tobrins::ui::popup::timepotion
