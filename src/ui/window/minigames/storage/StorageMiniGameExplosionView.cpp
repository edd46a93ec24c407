/*
 * Builds the blast object of a crate and plays its four-frame burst. The picture, the clip player
 * and the view sit on the same object, which is why the play call passes its own owner. The object
 * is built inactive, and the crate that owns it switches it on before playing and off afterwards.
 */
#include "ui/window/minigames/storage/StorageMiniGameExplosionView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAnimation.h"
#include "ui/common/ImageExtensions.h"
#include "ui/window/minigames/storage/StorageAnimationParts.h"

namespace tobrins::ui::window::minigames::storage {

StorageMiniGameExplosionView& StorageMiniGameExplosionView::Build(platform::engine::GameObject& parent) {
    platform::engine::GameObject& root = parent.CreateChild("Explosion");
    auto& rect = platform::ui::RectTransform::Of(root);
    // Reaches 20% past the crate on every side: over a 220-unit crate the blast is 308 units wide,
    // 44 beyond each edge.
    rect.SetAnchors({-0.2f, -0.2f}, {1.2f, 1.2f});
    rect.SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<platform::ui::CanvasGroup>();
    auto& image = root.AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    // The picture starts on the clip's first frame, so it already matches when the burst begins.
    ui::common::ImageExtensions::SetSpriteByName(image, "storage_mini_game.explosion.1");
    auto& animation = root.AddComponent<platform::ui::UiAnimation>();
    animation.AddClip(
        {ExplosionClip, 0.4, platform::ui::UiAnimationMotion::Burst,
         parts::StorageAnimationFrames({"storage_mini_game.explosion.1", "storage_mini_game.explosion.2",
                                        "storage_mini_game.explosion.3", "storage_mini_game.explosion.4"})});
    auto& view = root.AddComponent<StorageMiniGameExplosionView>();
    root.SetActive(false);
    return view;
}

platform::task::Task<> StorageMiniGameExplosionView::PlayExplosionAnimation() {
    // The flag passed here is the one IsPlaying reads, and every cloned blast has its own, so
    // blasts on different crates can overlap.
    return parts::PlayOnce(Owner(), ExplosionClip, isPlaying_, {});
}

}  // namespace tobrins::ui::window::minigames::storage
