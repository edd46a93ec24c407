#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ui::window::chest {

// What a chest view's template sets beside its tree: the key it is made under, whether the layout
// has a panel for the guaranteed contents, the backgrounds of the random rows (regular and
// scrolls, "#RRGGBB" or "#RRGGBBAA"), the key of a row's text (its amount and the bonus after it)
// and the key of the magic-level balloon (the bonus per cent).
struct ChestUiViewTemplate {
    std::string Key = "ChestUiView";
    bool IsGuaranteedPanelAvailable = true;
    std::string RegularColor = "#3A3147FF";
    std::string ScrollsColor = "#5B3A8CFF";
    std::string RowLabelToken = "ChestContent_Label";
    std::string BalloonToken = "ChestUiView_MagicLevelBalloon";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ChestUiViewTemplate>& type) {
        type.Name("ChestUiViewTemplate")
            .Field("Key", &ChestUiViewTemplate::Key)
            .Field("IsGuaranteedPanelAvailable", &ChestUiViewTemplate::IsGuaranteedPanelAvailable)
            .Field("RegularColor", &ChestUiViewTemplate::RegularColor)
            .Field("ScrollsColor", &ChestUiViewTemplate::ScrollsColor)
            .Field("RowLabelToken", &ChestUiViewTemplate::RowLabelToken)
            .Field("BalloonToken", &ChestUiViewTemplate::BalloonToken);
    }
};

}  // namespace tobrins::ui::window::chest

TOBRINS_REFLECT_EXTERN(tobrins::ui::window::chest::ChestUiViewTemplate)
