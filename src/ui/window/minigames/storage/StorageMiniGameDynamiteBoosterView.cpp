/*
 * Builds the two dynamite prize views and plays the clip that precedes their blast. Both share
 * StorageBoosterPicture, which puts the sprite and a clip player on an "Image" child, and both
 * find that child again when asked to ignite. They differ in repetition: the single dynamite
 * guards its clip with a shared flag, while the bundle plays on each call.
 */
#include "ui/window/minigames/storage/StorageMiniGameDynamiteBoosterView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAnimation.h"
#include "ui/common/ImageExtensions.h"
#include "ui/window/minigames/storage/StorageAnimationParts.h"

namespace tobrins::ui::window::minigames::storage {
namespace {

// The clip player sits on the picture and not on the view, so the motion moves the picture alone.
// The clip name given here must be the one PlayIgniteAnimation later plays.
platform::engine::GameObject& StorageBoosterPicture(platform::engine::GameObject& parent, const char* sprite,
                                                    const char* clip,
                                                    platform::ui::UiAnimationMotion motion) {
    // The view fills the crate it is placed in.
    platform::ui::RectTransform::Of(parent).StretchToParent();
    platform::engine::GameObject& image = parent.CreateChild("Image");
    auto& rect = platform::ui::RectTransform::Of(image);
    // Margins of 15% leave the middle 70% of the crate, 154 of 220 units.
    rect.SetAnchors({0.15f, 0.15f}, {0.85f, 0.85f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& picture = image.AddComponent<platform::ui::Image>();
    picture.SetRaycastTarget(false);
    picture.SetPreserveAspect(true);
    ui::common::ImageExtensions::SetSpriteByName(picture, sprite);
    image.AddComponent<platform::ui::UiAnimation>().AddClip({clip, 0.5, motion, {}});
    return image;
}

}  // namespace

StorageMiniGameDynamiteBoosterView& StorageMiniGameDynamiteBoosterView::Build(
    platform::engine::GameObject& parent) {
    StorageBoosterPicture(parent, "storage_mini_game_reward_Dynamite", IgniteClip,
                          platform::ui::UiAnimationMotion::Pulse);
    return parent.AddComponent<StorageMiniGameDynamiteBoosterView>();
}

platform::task::Task<> StorageMiniGameDynamiteBoosterView::PlayIgniteAnimation() {
    platform::engine::GameObject* image = Owner().FindChild("Image");
    // Without the picture the view's own object is passed instead, so the call always has an
    // object to work on. The flag is the one IsPlaying reads; a cloned view is newly constructed
    // and so has a flag of its own.
    return parts::PlayOnce(image != nullptr ? *image : Owner(), IgniteClip, isPlaying_, {});
}

StorageMiniGameDynamiteBundleBoosterView& StorageMiniGameDynamiteBundleBoosterView::Build(
    platform::engine::GameObject& parent) {
    StorageBoosterPicture(parent, "storage_mini_game_reward_DynamiteBundle", BarrelClip,
                          platform::ui::UiAnimationMotion::Shake);
    return parent.AddComponent<StorageMiniGameDynamiteBundleBoosterView>();
}

platform::task::Task<> StorageMiniGameDynamiteBundleBoosterView::PlayIgniteAnimation() {
    platform::engine::GameObject* image = Owner().FindChild("Image");
    auto* animation = image != nullptr ? image->GetComponent<platform::ui::UiAnimation>() : nullptr;
    // Unlike the single dynamite there is no fallback object: without a player no clip starts and
    // an empty task is returned.
    if (animation == nullptr) {
        return platform::task::Task<>();
    }
    return animation->PlayToEnd(BarrelClip);
}

}  // namespace tobrins::ui::window::minigames::storage
