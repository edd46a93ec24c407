/*
 * Builds the VIP banner's object tree in code and registers the builder under the banner's key.
 * BuildBanner makes the button, adds the banner component to the root, lets the shared helper
 * create the background, header and gift labels, and last hands over the button. The components
 * receive their parts by pointer, so each object has to exist before its setter is called.
 */
#include "ui/promotions/VIPPromotionViewTemplates.h"

#include <string>
#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/promotions/EnableVIPView.h"
#include "ui/promotions/VIPButton.h"
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"
#include "ui/promotions/VIPSubscriptionPromotionPopup.h"
#include "ui/promotions/VIPSubscriptionPromotionView.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::promotions {

using platform::engine::GameObject;
namespace parts = window::portrait::parts;

namespace {

constexpr platform::ui::Vector2 VipPopupSize{640.0f, 820.0f};

tobrins::common::UILocale& VipLabel(GameObject& parent, const char* name, platform::ui::Vector2 position,
                                    platform::ui::Vector2 size, std::string token = "SimpleText") {
    return parts::Label(parts::Part(parent, name, position, size), std::move(token));
}

// Lays out what a VIP view shows whatever its kind, with the caller giving the size and the two
// heights. For the banner's width of 620 the header is 620 - 40 = 580 wide. The gift labels are
// 260 wide and stand 300 apart, at -150 and 150, which leaves 40 between them.
void BuildVipCommonParts(GameObject& root, VIPSubscriptionPromotionView& view, platform::ui::Vector2 size,
                         float headerY, float giftsY) {
    platform::ui::RectTransform::Of(root).SetSizeDelta(size);
    platform::ui::Image& background = parts::Picture(parts::Part(root, "Background", {0.0f, 0.0f}, size));
    tobrins::common::UILocale& header = VipLabel(root, "Header", {0.0f, headerY}, {size.x - 40.0f, 64.0f});
    tobrins::common::UILocale& elixir = VipLabel(root, "Elixir", {-150.0f, giftsY}, {260.0f, 56.0f});
    tobrins::common::UILocale& gem = VipLabel(root, "Gem", {150.0f, giftsY}, {260.0f, 56.0f});
    view.SetMultyContentParts({&background, &header});
    view.SetVipParts({&elixir, &gem});
}

}  // namespace

void VIPPromotionViewTemplates::BuildBanner(GameObject& root) {
    GameObject& more = parts::Part(root, "More", {0.0f, -80.0f}, {260.0f, 80.0f});
    platform::ui::Button& button = parts::ButtonOn(more);
    tobrins::common::UILocale& label =
        VipLabel(more, "Label", {0.0f, 0.0f}, {240.0f, 70.0f}, "Button_Text_More");
    // Added before the common parts are built, since the helper fills the view it is given.
    auto& banner = root.AddComponent<VIPSubscriptionPromotionBaner>();
    BuildVipCommonParts(root, banner, {620.0f, 260.0f}, 90.0f, 10.0f);
    banner.SetBanerParts({&button, &label});
}

void VIPPromotionViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    // Hands over the function without running it; the key is copied into a string because the
    // constant is only a view.
    registry.Register(std::string(BannerTemplateKey), &BuildBanner);
}

}  // namespace tobrins::ui::promotions
