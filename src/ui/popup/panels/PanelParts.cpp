/*
 * Makes one 240 by 40 child with a text and a locale component, which the panels later find by
 * path to change its token or parameters.
 */
#include "ui/popup/panels/PanelParts.h"

#include "common/UILocale.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::popup::panels::parts {

tobrins::common::UILocale& LocaleText(platform::engine::GameObject& parent, const char* name, float x,
                                      float y, const char* token) {
    platform::engine::GameObject& child = common::parts::Child(parent, name, {x, y}, {240.0f, 40.0f});
    // With raycasts off the label takes no pointer hits.
    child.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = child.AddComponent<tobrins::common::UILocale>();
    locale.Token = token;
    return locale;
}

}  // namespace tobrins::ui::popup::panels::parts
