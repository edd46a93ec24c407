/*
 * Builds a prize view consisting of one centred picture and lets its sprite be set by name. Build
 * adds the "Image" child that SetIcon later looks up, and the picture has no sprite until SetIcon
 * is given a name.
 */
#include "ui/window/minigames/storage/StorageImageRewardView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"

namespace tobrins::ui::window::minigames::storage {

StorageImageRewardView& StorageImageRewardView::Build(platform::engine::GameObject& parent) {
    // The view fills the crate (or the prize slot) it is placed in.
    platform::ui::RectTransform::Of(parent).StretchToParent();
    platform::engine::GameObject& image = parent.CreateChild("Image");
    auto& rect = platform::ui::RectTransform::Of(image);
    // Leaves a margin of 15% on each side: in a 220-unit crate that is 33 units, and the picture
    // gets 154 by 154.
    rect.SetAnchors({0.15f, 0.15f}, {0.85f, 0.85f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& picture = image.AddComponent<platform::ui::Image>();
    picture.SetRaycastTarget(false);
    picture.SetPreserveAspect(true);
    return parent.AddComponent<StorageImageRewardView>();
}

void StorageImageRewardView::SetIcon(std::string_view sprite) {
    platform::engine::GameObject* image = Owner().FindChild("Image");
    auto* picture = image != nullptr ? image->GetComponent<platform::ui::Image>() : nullptr;
    // A missing part, a missing component or an empty name changes nothing, so a sprite set
    // earlier stays.
    if (picture != nullptr && !sprite.empty()) {
        ui::common::ImageExtensions::SetSpriteByName(*picture, sprite);
    }
}

}  // namespace tobrins::ui::window::minigames::storage
