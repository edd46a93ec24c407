#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/promotions/SingleContentPromotionView.h"

namespace tobrins::platform::ui {
class Button;
class CanvasGroup;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::banners {

// The offer of ads switched off for good, in a banner slot.
class PermanentNoAdsBanner : public promotions::SingleContentPromotionView {
public:
    static constexpr std::string_view ViewName = "PermanentNoAdsBanner";

    struct Parts {
        platform::ui::CanvasGroup* CanvasGroup = nullptr;
        platform::engine::GameObject* DisabledBackground = nullptr;
        platform::engine::GameObject* DisabledIcon = nullptr;
        platform::ui::Button* NoAdsActivateButton = nullptr;
    };

    PermanentNoAdsBanner() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetParts(const Parts& parts);

    // Available: fully visible with a working button; else faded with its disabled look.
    bool State() const { return state_; }
    void SetState(bool available);

private:
    PermanentNoAdsBanner(const PermanentNoAdsBanner& other) = default;

    platform::ui::ComponentRef<platform::ui::CanvasGroup> canvasGroup_;
    std::weak_ptr<platform::engine::GameObject> disabledBackground_;
    std::weak_ptr<platform::engine::GameObject> disabledIcon_;
    platform::ui::ComponentRef<platform::ui::Button> noAdsActivateButton_;
    bool state_ = true;
};

}  // namespace tobrins::ui::banners
