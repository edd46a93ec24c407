/*
 * Shows a reward as either a sprite icon or a chest model, with each setter switching the other
 * display off. Build lays out the children under fixed names, and Bind resolves them by the same
 * paths on first use. The overloads with a count run the plain setter first and then fill in the
 * text.
 */
#include "ui/common/ProgressBarRewardView.h"

#include "common/UILocale.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {

ProgressBarRewardView& ProgressBarRewardView::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {120.0f, 120.0f});
    platform::engine::GameObject& container =
        parts::Child(root, "ChestContainer", {0.0f, 0.0f}, {120.0f, 120.0f});
    ChestThirdDRender::Build(container, "Chest");
    parts::Child(root, "Icon", {0.0f, 0.0f}, {100.0f, 100.0f}).AddComponent<platform::ui::Image>();
    platform::engine::GameObject& count = parts::Child(root, "Count", {0.0f, -50.0f}, {120.0f, 36.0f});
    count.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    // The count reaches the text as the single parameter of this token, so it is passed through
    // SetParams rather than written directly.
    count.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    return root.AddComponent<ProgressBarRewardView>();
}

void ProgressBarRewardView::Bind() const {
    if (bound_) {
        return;
    }
    // Marked before the lookups, so they are made once per instance even when a part is absent.
    bound_ = true;
    chestThirdDRender_ = parts::ComponentAt<ChestThirdDRender>(Owner(), "ChestContainer/Chest");
    chestContainer_ = parts::ObjectAt(Owner(), "ChestContainer");
    icon_ = parts::ComponentAt<platform::ui::Image>(Owner(), "Icon");
    count_ = parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Count");
}

void ProgressBarRewardView::SetSprite(const std::string& sprite) {
    Bind();
    // The whole container is hidden, not just the chest inside it, so anything else placed there
    // disappears with it.
    parts::SetActive(chestContainer_, false);
    if (auto* icon = icon_.Get()) {
        // An earlier chest display may have switched the icon's object off, so it is turned on
        // again here.
        icon->Owner().SetActive(true);
        ImageExtensions::SetSpriteByName(*icon, sprite);
    }
}

void ProgressBarRewardView::SetSprite(const std::string& sprite, const std::string& count) {
    SetSprite(sprite);
    SetCount(count);
}

void ProgressBarRewardView::SetThirdDModel(tobrins::common::ChestVisualType chestType) {
    Bind();
    // Undoes the hiding done by SetSprite; the container comes on before the chest gets its type.
    parts::SetActive(chestContainer_, true);
    if (auto* chest = chestThirdDRender_.Get()) {
        chest->SetChestType(chestType);
    }
    if (auto* icon = icon_.Get()) {
        icon->Owner().SetActive(false);
    }
}

void ProgressBarRewardView::SetThirdDModel(tobrins::common::ChestVisualType chestType,
                                           const std::string& count) {
    // Has to come first: it binds the parts, and SetCount relies on that.
    SetThirdDModel(chestType);
    SetCount(count);
}

// Does not call Bind itself, so on an unbound view the reference is still empty and the count
// would be dropped silently.
void ProgressBarRewardView::SetCount(const std::string& count) {
    if (auto* text = count_.Get()) {
        text->SetParams({count});
    }
}

}  // namespace tobrins::ui::common
