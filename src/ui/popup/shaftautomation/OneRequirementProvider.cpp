/*
 * Builds one requirement line and updates it later. Build names the child objects, and the setters
 * look them up by those same names on each call, so a renamed part must change in both places. The
 * setters return the line itself and can be chained.
 */
#include "ui/popup/shaftautomation/OneRequirementProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::popup::shaftautomation {

// The children are made first and the component last, so whoever gets the returned line finds both
// parts in place.
OneRequirementProvider& OneRequirementProvider::Build(platform::engine::GameObject& parent,
                                                      const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {520.0f, 48.0f});
    platform::engine::GameObject& text = common::parts::Child(root, "Text", {-30.0f, 0.0f}, {460.0f, 44.0f});
    text.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    text.AddComponent<tobrins::common::UILocale>();
    common::parts::Child(root, "CheckMark", {235.0f, 0.0f}, {40.0f, 40.0f})
        .AddComponent<platform::ui::Image>();
    return root.AddComponent<OneRequirementProvider>();
}

OneRequirementProvider& OneRequirementProvider::SetRequirementText(std::string token,
                                                                   tobrins::common::LocaleArguments params) {
    // Emptying the parameters first keeps the previous line's values away from the new token.
    // Without a "Text" part the call changes nothing.
    if (auto text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Text")) {
        text->SetParams({});
        text->SetNewToken(std::move(token));
        text->SetParams(std::move(params));
    }
    return *this;
}

OneRequirementProvider& OneRequirementProvider::SetCheckMarkActive(bool isActive) {
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "CheckMark"), isActive);
    return *this;
}

}  // namespace tobrins::ui::popup::shaftautomation
