/*
 * Extends the parameter row with levels and an optional reward. Build adds its parts to the base
 * layout under the same Root, and SetValue lets the base fill its share before it fills the rest,
 * so hiding Root hides the additions too.
 */
#include "ui/popup/panels/ParameterWithLevelPanel.h"

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/panels/PanelParts.h"

namespace tobrins::ui::popup::panels {

ParameterWithLevelPanel& ParameterWithLevelPanel::Build(platform::engine::GameObject& parent,
                                                        const char* name) {
    // BuildParts is used and not ParameterPanel::Build, which would put a second panel component
    // on the same object.
    platform::engine::GameObject& root = BuildParts(parent, name);
    // BuildParts has just made this child, so the lookup is dereferenced directly.
    platform::engine::GameObject& content = *root.FindChild("Root");
    parts::LocaleText(content, "CurrentLevel", -150.0f, -50.0f);
    parts::LocaleText(content, "NextLevel", 150.0f, -50.0f);
    platform::engine::GameObject& reward =
        common::parts::Child(content, "RewardRoot", {0.0f, -90.0f}, {240.0f, 48.0f});
    common::parts::Child(reward, "RewardIcon", {-60.0f, 0.0f}, {40.0f, 40.0f})
        .AddComponent<platform::ui::Image>();
    parts::LocaleText(reward, "Reward", 40.0f, 0.0f);
    return root.AddComponent<ParameterWithLevelPanel>();
}

void ParameterWithLevelPanel::SetValue(const ViewData& value) {
    // SetValue is not virtual: a call through a ParameterPanel reference would run only this base
    // part and leave levels and reward as they were.
    ParameterPanel::SetValue(value);
    if (auto text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Root/CurrentLevel")) {
        text->SetParams({value.CurrentLevel});
    }
    if (auto text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Root/NextLevel")) {
        text->SetParams({value.NextLevel});
        text->Owner().SetActive(!value.IsMaxLevel);
    }
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "Root/RewardRoot"), value.IsRewardVisible);
    // A hidden reward keeps its former icon and amount; both are written again on the next call
    // that shows it.
    if (!value.IsRewardVisible) {
        return;
    }
    if (auto icon = common::parts::ComponentAt<platform::ui::Image>(Owner(), "Root/RewardRoot/RewardIcon")) {
        common::ImageExtensions::SetSpriteByName(*icon.Get(), value.RewardIcon);
    }
    if (auto text =
            common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Root/RewardRoot/Reward")) {
        text->SetParams({tobrins::common::BigIntExtensions::ToReadable(value.Reward)});
    }
}

}  // namespace tobrins::ui::popup::panels
