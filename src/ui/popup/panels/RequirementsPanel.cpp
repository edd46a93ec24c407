/*
 * Places two resource displays side by side under an inner root and passes each its own view data.
 * SetValue depends on the names given in Build to find them.
 */
#include "ui/popup/panels/RequirementsPanel.h"

#include "platform/ui/RectTransform.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::popup::panels {

RequirementsPanel& RequirementsPanel::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {560.0f, 80.0f});
    platform::engine::GameObject& content = common::parts::Child(root, "Root", {0.0f, 0.0f}, {560.0f, 80.0f});
    auto& first = common::TextWithIconProvider::Build(content, "Resource1");
    // The provider's Build is given no position, so each display is moved afterwards: -140 and 140
    // put them 280 apart around the centre.
    platform::ui::RectTransform::Of(first.Owner()).SetAnchoredPosition({-140.0f, 0.0f});
    auto& second = common::TextWithIconProvider::Build(content, "Resource2");
    platform::ui::RectTransform::Of(second.Owner()).SetAnchoredPosition({140.0f, 0.0f});
    return root.AddComponent<RequirementsPanel>();
}

void RequirementsPanel::SetValue(const ViewData& value) {
    // IsVisible defaults to true here, so view data that leaves it unset shows the panel. Both
    // resources are filled even when Root is hidden.
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "Root"), value.IsVisible);
    if (auto resource = common::parts::ComponentAt<common::TextWithIconProvider>(Owner(), "Root/Resource1")) {
        resource->SetValue(value.Resource1);
    }
    if (auto resource = common::parts::ComponentAt<common::TextWithIconProvider>(Owner(), "Root/Resource2")) {
        resource->SetValue(value.Resource2);
    }
}

}  // namespace tobrins::ui::popup::panels
