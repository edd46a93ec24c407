/*
 * Builds and fills a row that shows a parameter's current value, an arrow and the next value.
 * Making the parts is kept apart from adding the component, so that a derived panel can reuse the
 * layout. SetValue finds the parts by path and decides from two flags which of the three stay on.
 */
#include "ui/popup/panels/ParameterPanel.h"

#include "common/UILocale.h"
#include "platform/ui/Image.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/panels/PanelParts.h"

namespace tobrins::ui::popup::panels {

// Returns the outer object without a panel component; the caller adds its own type, as Build does
// with ParameterPanel.
platform::engine::GameObject& ParameterPanel::BuildParts(platform::engine::GameObject& parent,
                                                         const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {560.0f, 120.0f});
    platform::engine::GameObject& content =
        common::parts::Child(root, "Root", {0.0f, 0.0f}, {560.0f, 120.0f});
    parts::LocaleText(content, "ParameterName", 0.0f, 40.0f);
    parts::LocaleText(content, "CurrentValue", -150.0f, -10.0f);
    common::parts::Child(content, "Arrow", {0.0f, -10.0f}, {48.0f, 32.0f})
        .AddComponent<platform::ui::Image>();
    parts::LocaleText(content, "NextValue", 150.0f, -10.0f);
    return root;
}

ParameterPanel& ParameterPanel::Build(platform::engine::GameObject& parent, const char* name) {
    return BuildParts(parent, name).AddComponent<ParameterPanel>();
}

void ParameterPanel::SetValue(const ViewData& value) {
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "Root"), value.IsVisible);
    if (auto text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Root/ParameterName")) {
        text->SetNewToken(value.NameToken);
    }
    if (auto text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Root/CurrentValue")) {
        text->SetParams({value.CurrentValue});
        text->Owner().SetActive(!value.ShouldHideCurrentValue);
    }
    if (auto text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Root/NextValue")) {
        text->SetParams({value.NextValue});
        text->Owner().SetActive(!value.IsMaxLevel);
    }
    // The arrow needs a value on both sides. At the maximum level the current value stands alone,
    // with ShouldHideCurrentValue the next value stands alone, and with both flags only the name
    // is left.
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "Root/Arrow"),
                             !value.IsMaxLevel && !value.ShouldHideCurrentValue);
}

}  // namespace tobrins::ui::popup::panels
