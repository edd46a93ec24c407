#pragma once

#include <memory>
#include <string_view>

#include "balance/MagicLevelInfoProvider.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
}
namespace tobrins::ui::common {
class SlicedFilledImage;
}

namespace tobrins::ui::window::magiclevel {

// The magic-level page of the magic-level window: the level with its chest and event bonuses, the
// points still missing for the next level as a bar, or the level-up button once they are
// collected, and the three info buttons.
//
// It sits on the page's object; its parts, by path under it: "MagicLevel" (the panel) with
// "MagicLevel/Level", "MagicLevel/ChestBonus", "MagicLevel/EventBonus", "MagicLevel/InfoButton",
// "MagicLevel/Progress" with "MagicLevel/Progress/Bar" and "MagicLevel/Progress/Text", and
// "MagicLevel/LevelUpButton"; "LegendaryHeader/InfoButton" and "RareHeader/InfoButton" over the
// item sections. A part left out is skipped.
class MagicLevelProvider : public platform::engine::Behaviour {
public:
    using ViewData = balance::MagicLevelInfoProvider::InfoViewData;

    static constexpr std::string_view LevelToken = "MagicLevelWindow_Level";
    static constexpr std::string_view ChestBonusToken = "MagicLevelWindow_ChestBonus";
    static constexpr std::string_view EventBonusToken = "MagicLevelWindow_EventBonus";
    static constexpr std::string_view ProgressToken = "MagicLevelWindow_Progress";
    static constexpr std::string_view LevelUpToken = "MagicLevelWindow_LevelUp";
    static constexpr float PanelHeight = 460.0f;

    // The panel under the page's object; the component is added by the window's template.
    static void BuildPanel(platform::engine::GameObject& page, float width);
    // The points reach the next level and there is a next level.
    static bool CanLevelUp(const ViewData& data);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<MagicLevelProvider>();
    }

    void SetValue(const ViewData& data);

    platform::reactive::Observable<platform::reactive::Unit> InfoMagicLevelClick() const;
    platform::reactive::Observable<platform::reactive::Unit> InfoLegendaryItemClick() const;
    platform::reactive::Observable<platform::reactive::Unit> InfoRareItemClick() const;
    platform::reactive::Observable<platform::reactive::Unit> MagicLevelUpClick() const;

    tobrins::common::UILocale* MagicLevel() const;
    tobrins::common::UILocale* ChestBonus() const;
    tobrins::common::UILocale* EventBonus() const;
    platform::engine::GameObject* ProgressRoot() const;
    ui::common::SlicedFilledImage* ProgressBar() const;
    tobrins::common::UILocale* ProgressText() const;
    platform::ui::Button* InfoButtonMagicLevel() const;
    platform::ui::Button* InfoButtonLegendaryItem() const;
    platform::ui::Button* InfoButtonRareItem() const;
    platform::ui::Button* MagicLevelUpButton() const;
};

}  // namespace tobrins::ui::window::magiclevel
