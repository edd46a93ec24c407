#pragma once

#include <cstdint>
#include <string_view>

#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupController.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::popup::timepotion {

// What a time potion yields, counting up frame by frame: the skipped time and the coins. The
// close button works once the time has reached its target.
//
//   Content
//     CloseButton   the frame's
//     Header
//     Portrait      Icon and Amount
//     Time          the skipped time
//     Gold          the coins
class ApplyTimePotionPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ApplyTimePotionPopupProvider";
    static constexpr std::string_view TemplateKey = "ApplyTimePotionPopup";
    static void Build(platform::engine::GameObject& root);

    // The share of the target added to each counter per frame.
    float ResourceFillSpeed = 0.03f;

    // Completes when the popup has closed.
    platform::task::Task<> Show(std::int64_t seconds,
                                const ApplyTimePotionPopupController::ViewData& portrait,
                                platform::numeric::BigInteger coins);

    // In ticks of 100 ns.
    std::int64_t ShownTime() const { return startTime_; }
    const platform::numeric::BigInteger& ShownCoins() const { return startAmount_; }

protected:
    void PopupAwake() override;
    void Update() override;

private:
    void StepTime();
    void StepCoins();
    void SetCloseInteractable(bool interactable);

    platform::ui::ComponentRef<tobrins::common::UILocale> timeText_;
    platform::ui::ComponentRef<tobrins::common::UILocale> goldIncome_;
    platform::ui::ComponentRef<tobrins::common::UILocale> portraitAmount_;
    platform::ui::ComponentRef<platform::ui::Image> portraitIcon_;
    std::int64_t targetTime_ = 0;
    std::int64_t startTime_ = 0;
    platform::numeric::BigInteger targetAmount_;
    platform::numeric::BigInteger startAmount_;
};

}  // namespace tobrins::ui::popup::timepotion
