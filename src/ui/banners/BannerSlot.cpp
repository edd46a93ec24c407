/*
 * Creates the hidden banner strip under a popup's panel and finds it again by name.
 */
#include "ui/banners/BannerSlot.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::banners {

platform::engine::GameObject& BannerSlot::Build(platform::engine::GameObject& panel) {
    platform::engine::GameObject& slot = panel.CreateChild(Name);
    auto& rect = platform::ui::RectTransform::Of(slot);
    // Along the panel's lower edge, hanging below it.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    // The pivot is the strip's top centre, so the offset places its top edge 24 units below the
    // panel and its bottom edge at 24 + 260 = 284.
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, Height});
    rect.SetAnchoredPosition({0.0f, -Gap});
    slot.SetActive(false);
    return slot;
}

platform::engine::GameObject* BannerSlot::Find(platform::engine::GameObject& panel) {
    platform::engine::GameObject* slot = panel.FindChild(Name);
    return slot != nullptr && !slot->IsDestroyed() ? slot : nullptr;
}

}  // namespace tobrins::ui::banners
