#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "ui/common/IEmitterOrigin.h"
#include "ui/window/wheel/WheelSlotViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::window::wheel {

// The won reward as the reward animation shows it, over the wheel: "Icon", "RewardText" (the
// slot's text), "TimePotionRewardText" (the coins a time potion brings, shown only with an amount)
// and "EmitterStart", where the reward's flight to its counter starts.
class WheelAnimationReward : public platform::engine::Behaviour, public common::IEmitterOrigin {
public:
    static constexpr const char* RewardToken = "SimpleText";

    static WheelAnimationReward& Build(platform::engine::GameObject& parent);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<WheelAnimationReward>();
    }

    void SetData(const WheelAnimationRewardData& data);
    const WheelAnimationRewardData& Data() const { return data_; }

    platform::ui::Image* Icon() const;
    tobrins::common::UILocale* RewardLocale() const;
    tobrins::common::UILocale* TimePotionRewardLocale() const;

    platform::engine::Vector3 EmitterOriginScreenPosition() const override { return origin_; }
    void UpdateEmitterOriginWorldPosition(const platform::world::Camera& worldCamera,
                                          const platform::ui::Canvas& canvas) override;

private:
    WheelAnimationRewardData data_;
    platform::engine::Vector3 origin_ = platform::engine::Vector3::Zero();
};

}  // namespace tobrins::ui::window::wheel
