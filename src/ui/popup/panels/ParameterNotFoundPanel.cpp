/*
 * Lays out four localised texts under an inner root and fills them from the view data. Build and
 * SetValue are tied only by the part names: SetValue looks each text up from the owner on every
 * call and skips one that is not there.
 */
#include "ui/popup/panels/ParameterNotFoundPanel.h"

#include "common/UILocale.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/panels/PanelParts.h"

namespace tobrins::ui::popup::panels {

ParameterNotFoundPanel& ParameterNotFoundPanel::Build(platform::engine::GameObject& parent,
                                                      const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {560.0f, 160.0f});
    platform::engine::GameObject& content =
        common::parts::Child(root, "Root", {0.0f, 0.0f}, {560.0f, 160.0f});
    // No token is given here, so all four texts start with LocaleText's default. SetValue replaces
    // it for the name and the description, while NextLevel and NextValue only receive a parameter.
    parts::LocaleText(content, "ParameterName", 0.0f, 60.0f);
    parts::LocaleText(content, "NextLevel", -150.0f, 10.0f);
    parts::LocaleText(content, "NextValue", 150.0f, 10.0f);
    parts::LocaleText(content, "NotFoundDescription", 0.0f, -50.0f);
    return root.AddComponent<ParameterNotFoundPanel>();
}

void ParameterNotFoundPanel::SetValue(const ViewData& value) {
    // Only the inner Root is switched, never the object that carries this component. The texts
    // below are filled even when it is hidden.
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "Root"), value.IsVisible);
    if (auto text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Root/ParameterName")) {
        text->SetNewToken(value.NameToken);
    }
    if (auto text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Root/NextLevel")) {
        text->SetParams({value.NextLevel});
    }
    if (auto text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Root/NextValue")) {
        text->SetParams({value.NextValue});
    }
    if (auto text =
            common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Root/NotFoundDescription")) {
        text->SetNewToken(value.NotFoundDescriptionLocaleKey);
    }
}

}  // namespace tobrins::ui::popup::panels
