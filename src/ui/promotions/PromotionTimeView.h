#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/Color.h"
#include "ui/window/TimeView.h"

namespace tobrins::ui::promotions {

// The countdown of an offer: it turns to its alarm colour over the last two hours and hides
// once the offer has run out.
class PromotionTimeView : public window::TimeView {
public:
    static constexpr std::int64_t AlarmSeconds = 7200;

    static PromotionTimeView& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    platform::ui::Color StandardColor = platform::ui::Color::White();
    platform::ui::Color AlarmColor = {1.0f, 0.25f, 0.25f, 1.0f};

protected:
    void UpdateTimerView(std::int64_t seconds, tobrins::common::UILocale& text) override;
};

}  // namespace tobrins::ui::promotions
