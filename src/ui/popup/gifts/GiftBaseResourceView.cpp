/*
 * Builds one resource tile and fills it later from view data. Build gives the glow, icon and
 * amount children placeholder content, and Set and Particle find them again by name. The component
 * keeps no pointers to them, so a fresh instance on a copied tile works as well as the first;
 * renaming a child means changing its lookup too.
 */
#include "ui/popup/gifts/GiftBaseResourceView.h"

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::popup::gifts {

GiftBaseResourceView& GiftBaseResourceView::Build(platform::engine::GameObject& parent, const char* name,
                                                  float x, float y) {
    platform::engine::GameObject& tile = common::parts::Child(parent, name, {x, y}, {240.0f, 240.0f});
    platform::engine::GameObject& particle =
        common::parts::Child(tile, "Particle", {0.0f, 0.0f}, {240.0f, 240.0f});
    auto& glow = particle.AddComponent<platform::ui::Image>();
    // The glow, the icon and the amount all opt out of raycasts, so the tile's graphics take no
    // touches.
    glow.SetRaycastTarget(false);
    common::ImageExtensions::SetSpriteByName(glow, "mail_reward_background_2");
    // Hidden until GiftPopupProviderBase::SetOther switches it on for a filled tile.
    particle.SetActive(false);
    auto& image = common::parts::Child(tile, "Image", {0.0f, 20.0f}, {150.0f, 150.0f})
                      .AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    // A placeholder that Set replaces with the icon from the data.
    common::ImageExtensions::SetSpriteByName(image, "gem_openchest_icon");
    platform::engine::GameObject& amount =
        common::parts::Child(tile, "Amount", {0.0f, -90.0f}, {220.0f, 56.0f});
    amount.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    // Set leaves this token alone and changes only its parameters, passing the readable amount as
    // the single one.
    amount.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    return tile.AddComponent<GiftBaseResourceView>();
}

void GiftBaseResourceView::Set(const GiftResourceViewData& data) {
    if (auto* amount = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Amount").Get()) {
        amount->SetParams({tobrins::common::BigIntExtensions::ToReadable(data.CalculatedValue)});
    }
    // Looked up apart from the amount, so a tile lacking one part still gets the other.
    if (auto* image = common::parts::ComponentAt<platform::ui::Image>(Owner(), "Image").Get()) {
        common::ImageExtensions::SetSpriteByName(*image, data.IssuedIcon);
    }
}

platform::engine::GameObject* GiftBaseResourceView::Particle() const {
    return Owner().FindChild("Particle");
}

}  // namespace tobrins::ui::popup::gifts
