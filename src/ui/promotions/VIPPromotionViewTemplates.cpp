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

VIPButton& VipVariant(GameObject& parent, const char* name, float x) {
    GameObject& object = parts::Part(parent, name, {x, 0.0f}, {260.0f, 200.0f});
    platform::ui::Button& button = parts::ButtonOn(object);
    auto& variant = object.AddComponent<VIPButton>();
    variant.SetParts({&button, &VipLabel(object, "Price", {0.0f, -60.0f}, {240.0f, 50.0f}),
                      &VipLabel(object, "Days", {0.0f, 30.0f}, {240.0f, 60.0f})});
    return variant;
}

// The background, the header and the two daily gifts both VIP views have, at the heights given;
// the gifts' row is split in two.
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

void VIPPromotionViewTemplates::BuildPopup(GameObject& root) {
    GameObject& buying = parts::Part(root, "Buying", {0.0f, -120.0f}, {600.0f, 220.0f});
    GameObject& info = parts::Part(root, "Info", {0.0f, -120.0f}, {600.0f, 220.0f});
    GameObject& enable = parts::Part(info, "Enable", {0.0f, 0.0f}, {600.0f, 220.0f});
    auto& enableView = enable.AddComponent<EnableVIPView>();
    enableView.SetParts({&VipLabel(enable, "TimeLeft", {0.0f, 40.0f}, {580.0f, 60.0f}),
                         &VipLabel(enable, "Length", {0.0f, -40.0f}, {580.0f, 60.0f})});
    info.SetActive(false);

    VIPSubscriptionPromotionPopup::PopupParts popupParts;
    popupParts.BuyingField = &buying;
    popupParts.SubcriptionInfo = &info;
    popupParts.VipVariant1Button = &VipVariant(buying, "Variant1", -150.0f);
    popupParts.VipVariant2Button = &VipVariant(buying, "Variant2", 150.0f);
    popupParts.EnableView = &enableView;
    popupParts.CloseButton = &parts::ButtonOn(parts::Part(root, "Close", {280.0f, 370.0f}, {64.0f, 64.0f}));
    GameObject& privacy = parts::Part(root, "Privacy", {0.0f, -360.0f}, {300.0f, 50.0f});
    popupParts.PrivacyPolicyButton = &parts::ButtonOn(privacy);
    VipLabel(privacy, "Label", {0.0f, 0.0f}, {290.0f, 46.0f}, "VipPopup_PrivacyPolicy");

    auto& popup = root.AddComponent<VIPSubscriptionPromotionPopup>();
    BuildVipCommonParts(root, popup, VipPopupSize, 350.0f, 220.0f);
    popup.SetPopupParts(popupParts);
}

void VIPPromotionViewTemplates::BuildBanner(GameObject& root) {
    GameObject& more = parts::Part(root, "More", {0.0f, -80.0f}, {260.0f, 80.0f});
    platform::ui::Button& button = parts::ButtonOn(more);
    tobrins::common::UILocale& label =
        VipLabel(more, "Label", {0.0f, 0.0f}, {240.0f, 70.0f}, "Button_Text_More");
    auto& banner = root.AddComponent<VIPSubscriptionPromotionBaner>();
    BuildVipCommonParts(root, banner, {620.0f, 260.0f}, 90.0f, 10.0f);
    banner.SetBanerParts({&button, &label});
}

void VIPPromotionViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    registry.Register(std::string(PopupKey), &BuildPopup);
    registry.Register(std::string(BannerKey), &BuildBanner);
}

}  // namespace tobrins::ui::promotions
