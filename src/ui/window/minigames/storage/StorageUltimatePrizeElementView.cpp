/*
 * Builds two object trees for the storage game's ultimate prize and finds their parts again by
 * name. Build creates the children, sets their layout and attaches the view last; the accessors
 * then search under Owner() on each call instead of keeping pointers. The views hold no state of
 * their own, which is why a clone can be a plain new view. The names given in Build and those
 * passed to FindChild must therefore stay the same, since a mismatch shows up only as a null
 * result.
 */
#include "ui/window/minigames/storage/StorageUltimatePrizeElementView.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::minigames::storage {
namespace {

// The text ignores raycasts, so a tap on the "Label" inside the new-field button goes to the
// button's image and not to the text.
platform::engine::GameObject& UltimatePrizeText(platform::engine::GameObject& parent, const char* name,
                                                platform::ui::Vector2 position, platform::ui::Vector2 size,
                                                const char* key) {
    platform::engine::GameObject& object = ui::common::parts::Child(parent, name, position, size);
    object.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    object.AddComponent<tobrins::common::UILocale>().SetNewToken(key);
    return object;
}

}  // namespace

StorageUltimatePrizeElementView& StorageUltimatePrizeElementView::Build(
    platform::engine::GameObject& parent) {
    // Under the jettons strip, the whole width.
    platform::engine::GameObject& root = parent.CreateChild("UltimatePrize");
    auto& rect = platform::ui::RectTransform::Of(root);
    // Anchored to both top corners with the pivot at the top centre. A width delta of -40 leaves a
    // margin of 20 on each side, and the strip runs from 440 to 700 below the parent's top edge.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-40.0f, 260.0f});
    rect.SetAnchoredPosition({0.0f, -440.0f});
    root.AddComponent<platform::ui::CanvasGroup>();
    platform::engine::GameObject& panel = root.CreateChild("Panel");
    platform::ui::RectTransform::Of(panel).StretchToParent();
    auto& panelImage = panel.AddComponent<platform::ui::Image>();
    panelImage.SetType(platform::ui::ImageType::Sliced);
    panelImage.SetRaycastTarget(false);
    ui::common::ImageExtensions::SetSpriteByName(panelImage, "ui.panel.slot");

    ui::common::parts::Child(root, "RewardRoot", {-370.0f, 10.0f}, {180.0f, 180.0f});
    // Created after RewardRoot so that it draws over the prize's picture. Its centre (-290, -60)
    // lies close to the picture's lower right corner at (-280, -80).
    platform::engine::GameObject& checkmark =
        ui::common::parts::Child(root, "Checkmark", {-290.0f, -60.0f}, {80.0f, 80.0f});
    auto& mark = checkmark.AddComponent<platform::ui::Image>();
    mark.SetRaycastTarget(false);
    ui::common::ImageExtensions::SetSpriteByName(mark, "storage_mini_game.checkmark");
    UltimatePrizeText(root, "PrizeInfo", {-370.0f, -105.0f}, {220.0f, 44.0f}, PrizeInfoKey);
    // NotTaken spans y -80 to 80, the same area that Taken (10 to 100) and the button (-110 to 0)
    // share once the prize is found. All are built active, so the user of the view has to switch
    // between the two looks.
    UltimatePrizeText(root, "NotTaken", {150.0f, 0.0f}, {620.0f, 160.0f}, "MiniGame_UltimatePrizeNotTaken");
    UltimatePrizeText(root, "Taken", {150.0f, 55.0f}, {620.0f, 90.0f}, "MiniGame_UltimatePrizeTaken");
    // A child of the root and not of "Taken", so switching TakenSection() does not hide or show
    // the button; it needs its own switch.
    platform::engine::GameObject& button =
        ui::common::parts::Child(root, "NewFieldButton", {150.0f, -55.0f}, {420.0f, 110.0f});
    // Unlike the other images here, this one keeps its raycast setting, because it is the surface
    // that takes the button's taps.
    auto& buttonImage = button.AddComponent<platform::ui::Image>();
    buttonImage.SetType(platform::ui::ImageType::Sliced);
    ui::common::ImageExtensions::SetSpriteByName(buttonImage, "ui.button.green");
    button.AddComponent<platform::ui::Button>().SetTargetGraphic(&buttonImage);
    UltimatePrizeText(button, "Label", {0.0f, 0.0f}, {380.0f, 90.0f}, "MiniGame_NewField");
    return root.AddComponent<StorageUltimatePrizeElementView>();
}

platform::engine::GameObject* StorageUltimatePrizeElementView::Checkmark() {
    return Owner().FindChild("Checkmark");
}

// Gives the transform, under which the prize's picture can be placed, or null when the part is
// gone.
platform::engine::Transform* StorageUltimatePrizeElementView::RewardRoot() {
    platform::engine::GameObject* root = Owner().FindChild("RewardRoot");
    return root != nullptr ? &root->GetTransform() : nullptr;
}

tobrins::common::UILocale* StorageUltimatePrizeElementView::PrizeInfoLabel() {
    platform::engine::GameObject* label = Owner().FindChild("PrizeInfo");
    return label != nullptr ? label->GetComponent<tobrins::common::UILocale>() : nullptr;
}

platform::ui::Button* StorageUltimatePrizeElementView::ActiveNewFieldButton() {
    platform::engine::GameObject* button = Owner().FindChild("NewFieldButton");
    return button != nullptr ? button->GetComponent<platform::ui::Button>() : nullptr;
}

platform::engine::GameObject* StorageUltimatePrizeElementView::NotTakenSection() {
    return Owner().FindChild("NotTaken");
}

platform::engine::GameObject* StorageUltimatePrizeElementView::TakenSection() {
    return Owner().FindChild("Taken");
}

// Sits on the root itself and not on a child, so it acts on the whole element at once.
platform::ui::CanvasGroup* StorageUltimatePrizeElementView::CanvasGroup() {
    return Owner().GetComponent<platform::ui::CanvasGroup>();
}

// The shade fills the parent, with the glow and then the picture above it. The picture gets no
// sprite here; the caller sets it through Image() before showing the window.
UltimatePrizeWindow& UltimatePrizeWindow::Build(platform::engine::GameObject& parent) {
    platform::engine::GameObject& root = parent.CreateChild("UltimatePrizeWindow");
    platform::ui::RectTransform::Of(root).StretchToParent();
    auto& shade = root.AddComponent<platform::ui::Image>();
    shade.SetType(platform::ui::ImageType::Sliced);
    ui::common::ImageExtensions::SetSpriteByName(shade, "ui.panel.shade");
    platform::engine::GameObject& glow =
        ui::common::parts::Child(root, "Glow", {0.0f, 0.0f}, {760.0f, 760.0f});
    auto& glowImage = glow.AddComponent<platform::ui::Image>();
    glowImage.SetRaycastTarget(false);
    ui::common::ImageExtensions::SetSpriteByName(glowImage, "storage_mini_game.ultimate");
    platform::engine::GameObject& image =
        ui::common::parts::Child(root, "Image", {0.0f, 0.0f}, {480.0f, 480.0f});
    auto& picture = image.AddComponent<platform::ui::Image>();
    picture.SetRaycastTarget(false);
    // Prize pictures of other proportions are fitted into the 480 square instead of being
    // stretched.
    picture.SetPreserveAspect(true);
    auto& window = root.AddComponent<UltimatePrizeWindow>();
    // The window starts hidden, so whoever shows it must activate its owner and hide it again
    // afterwards.
    root.SetActive(false);
    return window;
}

platform::ui::Image* UltimatePrizeWindow::Image() {
    platform::engine::GameObject* image = Owner().FindChild("Image");
    return image != nullptr ? image->GetComponent<platform::ui::Image>() : nullptr;
}

}  // namespace tobrins::ui::window::minigames::storage
