#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionRewardViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}
namespace tobrins::ui::tooltip {
class Tooltip;
}

namespace tobrins::ui::promotions {

// The cell of one resource reward of an offer: its icon, amount and background, and a tooltip
// for its kind.
class PromotionSingleReward : public platform::engine::Behaviour {
public:
    struct Parts {
        tobrins::common::UILocale* Amount = nullptr;
        tobrins::common::UILocale* Count = nullptr;
        platform::ui::Image* Image = nullptr;
        platform::engine::GameObject* CountHolder = nullptr;
        tooltip::Tooltip* Tooltip = nullptr;
        platform::ui::Image* Background = nullptr;
        // Behind a time potion, behind other resources, behind gems.
        std::vector<std::optional<platform::assets::Sprite>> Backgrounds;
    };

    PromotionSingleReward() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetParts(const Parts& parts);

    // A reward without a resource cell leaves the cell as it is.
    void SetData(const tobrins::promotions::PromotionRewardViewData& cell);
    // The same reward as given every day of a daily reward.
    void SetDataAsDaily(const tobrins::promotions::PromotionRewardViewData& cell);

private:
    PromotionSingleReward(const PromotionSingleReward& other) = default;

    void SetBackgroundAndTooltip(config::UniversalRewardType type);

    platform::ui::ComponentRef<tobrins::common::UILocale> amount_;
    platform::ui::ComponentRef<tobrins::common::UILocale> count_;
    platform::ui::ComponentRef<platform::ui::Image> image_;
    std::weak_ptr<platform::engine::GameObject> countHolder_;
    platform::ui::ComponentRef<tooltip::Tooltip> tooltip_;
    platform::ui::ComponentRef<platform::ui::Image> background_;
    std::vector<std::optional<platform::assets::Sprite>> backgrounds_;
};

}  // namespace tobrins::ui::promotions
