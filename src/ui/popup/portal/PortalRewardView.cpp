/*
 * Builds and fills one reward line, an icon beside a text; SetValue reaches both through accessors
 * that find the child objects on first use.
 */
#include "ui/popup/portal/PortalRewardView.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::portal {

using platform::engine::GameObject;

PortalRewardView& PortalRewardView::Build(GameObject& root) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({560.0f, 70.0f});
    GameObject& icon = root.CreateChild("Icon");
    platform::ui::RectTransform::Of(icon).SetSizeDelta({60.0f, 60.0f});
    platform::ui::RectTransform::Of(icon).SetAnchoredPosition({-240.0f, 0.0f});
    icon.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    commonpopups::parts::Text(root, "Text", 0.0f, 60.0f);
    return root.AddComponent<PortalRewardView>();
}

// Looking the parts up on demand lets SetValue work right after a row is instantiated. bound_ is
// set before the search, so a missing part is not searched for again and children added later are
// not seen. Clone makes an unbound view, so a copy finds its own parts, not the template's.
void PortalRewardView::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    if (GameObject* icon = Owner().FindChild("Icon")) {
        icon_.Reset(icon->GetComponent<platform::ui::Image>());
    }
    if (GameObject* text = Owner().FindChild("Text")) {
        text_.Reset(text->GetComponent<tobrins::common::UILocale>());
    }
}

platform::ui::Image* PortalRewardView::Icon() const {
    Bind();
    return icon_.Get();
}

tobrins::common::UILocale* PortalRewardView::Text() const {
    Bind();
    return text_.Get();
}

void PortalRewardView::SetValue(const ViewData& value) {
    // Stored even when a part is missing, so Value still reports the row.
    value_ = value;
    if (platform::ui::Image* icon = Icon()) {
        common::ImageExtensions::SetSpriteByName(*icon, value.SpriteName);
    }
    if (tobrins::common::UILocale* text = Text()) {
        text->SetNewToken(value.Token);
    }
}

}  // namespace tobrins::ui::popup::portal
