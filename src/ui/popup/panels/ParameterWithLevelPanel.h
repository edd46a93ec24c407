#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "ui/popup/panels/ParameterPanel.h"

namespace tobrins::ui::popup::panels {

// A parameter panel with the levels before and after the upgrade and the reward the upgrade
// gives. Extra parts under "Root": "CurrentLevel", "NextLevel" and "RewardRoot" holding
// "RewardIcon" and "Reward".
class ParameterWithLevelPanel : public ParameterPanel {
public:
    struct ViewData : ParameterPanel::ViewData {
        std::int32_t CurrentLevel = 0;
        std::int32_t NextLevel = 0;
        bool IsRewardVisible = false;
        std::string RewardIcon;
        platform::numeric::BigInteger Reward;
        config::UniversalRewardType RewardType = config::UniversalRewardType::Gem;
    };

    static ParameterWithLevelPanel& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ParameterWithLevelPanel>();
    }

    void SetValue(const ViewData& value);
};

}  // namespace tobrins::ui::popup::panels
