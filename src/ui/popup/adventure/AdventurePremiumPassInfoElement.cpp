/*
 * Builds one item of the pass info list and fills it from a ViewData. SetValue first binds the
 * child references, then sets the amount, the picture and the name. The item has a place for an
 * icon and one for a chest at the same spot, and shows whichever the value names.
 */
#include "ui/popup/adventure/AdventurePremiumPassInfoElement.h"

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::popup::adventure {

AdventurePremiumPassInfoElement& AdventurePremiumPassInfoElement::Build(
    platform::engine::GameObject& parent) {
    platform::engine::GameObject& root = common::parts::Child(parent, "Item", {0.0f, 0.0f}, {200.0f, 250.0f});
    // Raycasts are off on the icon and the texts, so they do not catch presses meant for what lies
    // behind.
    common::parts::Child(root, "Icon", {0.0f, 50.0f}, {120.0f, 120.0f})
        .AddComponent<platform::ui::Image>()
        .SetRaycastTarget(false);
    platform::engine::GameObject& chestRoot =
        common::parts::Child(root, "ChestRoot", {0.0f, 50.0f}, {130.0f, 130.0f});
    // The chest hangs under its own root, so SetValue can show or hide it as a whole.
    ui::common::ChestThirdDRender::Build(chestRoot, "Chest");
    platform::engine::GameObject& amount =
        common::parts::Child(root, "Amount", {0.0f, -45.0f}, {190.0f, 44.0f});
    amount.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    amount.AddComponent<tobrins::common::UILocale>().SetNewToken("AdventurePremiumPassInfo_Amount");
    platform::engine::GameObject& label =
        common::parts::Child(root, "Label", {0.0f, -97.0f}, {190.0f, 52.0f});
    label.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    // No token yet: the name differs per item and comes with SetValue, while the amount's token
    // above is fixed.
    label.AddComponent<tobrins::common::UILocale>();
    return root.AddComponent<AdventurePremiumPassInfoElement>();
}

void AdventurePremiumPassInfoElement::Bind() const {
    // Binding happens on first use, so a clone, which starts with empty references, finds its own
    // children. The flag is set before the lookups, so a child missing then is not searched for
    // again.
    if (bound_) {
        return;
    }
    bound_ = true;
    amount_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Amount");
    icon_ = common::parts::ComponentAt<platform::ui::Image>(Owner(), "Icon");
    chest_ = common::parts::ComponentAt<ui::common::ChestThirdDRender>(Owner(), "ChestRoot/Chest");
    chestRoot_ = common::parts::ObjectAt(Owner(), "ChestRoot");
    label_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Label");
}

void AdventurePremiumPassInfoElement::SetValue(const ViewData& value) {
    Bind();
    value_ = value;
    if (auto* amount = amount_.Get()) {
        amount->SetParams({tobrins::common::BigIntExtensions::ToReadable(value.Amount)});
    }
    if (auto* icon = icon_.Get()) {
        // An empty name never reaches the sprite lookup; the former sprite stays but is hidden
        // below.
        if (!value.Icon.empty()) {
            common::ImageExtensions::SetSpriteByName(*icon, value.Icon);
        }
        icon->Owner().SetActive(!value.Icon.empty());
    }
    if (auto* chest = chest_.Get(); chest != nullptr && value.Chest.has_value()) {
        chest->SetChestType(*value.Chest);
    }
    // Set on every call, so a reused element drops its former picture. With an empty Icon and a
    // Wooden chest the icon goes off and the chest on; with neither, both are off.
    common::parts::SetActive(chestRoot_, value.Chest.has_value());
    if (auto* label = label_.Get()) {
        label->SetNewToken(value.LabelToken);
    }
}

}  // namespace tobrins::ui::popup::adventure
