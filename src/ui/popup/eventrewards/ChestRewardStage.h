#pragma once

#include <string>

#include "ui/popup/eventrewards/IRewardStage.h"
#include "ui/window/chest/ChestRewardWindow.h"

namespace tobrins::ui::popup::eventrewards {

// A page of one chest, opened as the chest reward window shows it.
class ChestRewardStage final : public IRewardStage {
public:
    ChestRewardStage() = default;
    explicit ChestRewardStage(window::chest::ChestRewardWindow::ViewData rewards, std::string chestId = {})
        : Rewards(std::move(rewards)), ChestId(std::move(chestId)) {}

    window::chest::ChestRewardWindow::ViewData Rewards;
    std::string ChestId;
};

}  // namespace tobrins::ui::popup::eventrewards
