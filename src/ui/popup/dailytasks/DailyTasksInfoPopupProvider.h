#pragma once

#include <string_view>

#include "ui/popup/commonpopups/AnimatedHelpPopupProvider.h"

namespace tobrins::ui::popup::dailytasks {

// How the daily tasks work, as three pictures that pop in one after another with arrows between:
// a task is done, its hammers are collected, the hammers pay the weekly rewards.
class DailyTasksInfoPopupProvider final : public commonpopups::AnimatedHelpPopupProvider {
public:
    static constexpr std::string_view ViewType = "DailyTasksInfoPopupProvider";
    static constexpr std::string_view TemplateKey = "DailyTasksInfoPopup";
    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::dailytasks
