#pragma once

#include <optional>
#include <string>

#include "config/UniversalRewardType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/PointerHandlers.h"
#include "ui/balloons/BalloonDirection.h"
#include "ui/tooltip/TooltipType.h"

namespace tobrins::ui::tooltip {

// A clickable resource icon or text that opens a balloon naming the resource, telling what it
// is for or where it comes from. The template sets the resource, the kind and the direction;
// views that show many resources override them from code.
class Tooltip : public platform::engine::Behaviour, public platform::ui::IPointerClickHandler {
public:
    // The values the template gives.
    struct Settings {
        config::UniversalRewardType Resource = config::UniversalRewardType::Gem;
        TooltipType Type = TooltipType::Name;
        balloons::BalloonDirection Direction = balloons::BalloonDirection::Up;
        bool IsTooltipEnabled = true;
    };

    ~Tooltip() override = default;

    void SetSettings(const Settings& settings);

    // The value set from code, else the template's.
    config::UniversalRewardType Resource() const { return resourceValue_.value_or(resource_); }
    void SetResource(config::UniversalRewardType resource) { resourceValue_ = resource; }
    TooltipType Type() const { return typeValue_.value_or(type_); }
    void SetType(TooltipType type) { typeValue_ = type; }
    balloons::BalloonDirection Direction() const { return directionValue_.value_or(direction_); }
    void SetDirection(balloons::BalloonDirection direction) { directionValue_ = direction; }
    bool IsTooltipEnabled() const { return isTooltipEnabled_; }
    void SetIsTooltipEnabled(bool enabled) { isTooltipEnabled_ = enabled; }

    // Put in front of the tooltip's text.
    std::string Prefix;

    // Opens the tooltip's balloon at the world position, when the tooltip is enabled.
    void ShowTooltip(platform::engine::Vector3 position) const;

    void OnPointerClick(platform::ui::PointerEventData& eventData) override = 0;

protected:
    Tooltip() = default;
    Tooltip(const Tooltip& other) = default;

private:
    config::UniversalRewardType resource_ = config::UniversalRewardType::Gem;
    TooltipType type_ = TooltipType::Name;
    balloons::BalloonDirection direction_ = balloons::BalloonDirection::Up;
    bool isTooltipEnabled_ = true;

    std::optional<config::UniversalRewardType> resourceValue_;
    std::optional<TooltipType> typeValue_;
    std::optional<balloons::BalloonDirection> directionValue_;
};

}  // namespace tobrins::ui::tooltip
