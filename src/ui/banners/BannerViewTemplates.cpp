/*
 * Builds the three no-ads banners from code and registers each builder under its banner's view
 * name. Every builder starts with the shared frame, adds children placed by anchor fractions, and
 * adds the banner component last, once the parts it is given exist. The small helpers create those
 * children, so that texts and buy buttons are set up alike in each banner.
 */
#include "ui/banners/BannerViewTemplates.h"

#include <string>
#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/banners/PermanentNoAdsBanner.h"
#include "ui/banners/TemporaryNoAdsBanner.h"
#include "ui/banners/TemporaryNoAdsBanner_Active.h"

namespace tobrins::ui::banners {

namespace {

using platform::engine::GameObject;
using platform::ui::RectTransform;

// Opaque, and shared by the three banners.
constexpr platform::ui::Color kBannerColour{0.16f, 0.36f, 0.62f, 1.0f};

// A banner fills its slot.
void BannerFrame(GameObject& root) {
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<platform::ui::Image>().SetColor(kBannerColour);
}

// Anchors are fractions of the parent, and the zero size delta makes the child fill exactly the
// box between them. From 0.72 to 0.96 across, for example, a child takes 24% of the parent's
// width.
GameObject& BannerChild(GameObject& parent, const char* name, platform::ui::Vector2 anchorMin,
                        platform::ui::Vector2 anchorMax) {
    GameObject& child = parent.CreateChild(name);
    RectTransform::Of(child).SetAnchors(anchorMin, anchorMax);
    RectTransform::Of(child).SetSizeDelta({0.0f, 0.0f});
    return child;
}

tobrins::common::UILocale& BannerText(GameObject& parent, const char* name, platform::ui::Vector2 anchorMin,
                                      platform::ui::Vector2 anchorMax, std::string token) {
    GameObject& child = BannerChild(parent, name, anchorMin, anchorMax);
    // Texts ignore touches, so a touch on the buy button's label reaches the button behind it.
    child.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = child.AddComponent<tobrins::common::UILocale>();
    locale.Token = std::move(token);
    return locale;
}

platform::ui::Button& BannerBuyButton(GameObject& parent) {
    GameObject& child = BannerChild(parent, "BuyButton", {0.72f, 0.15f}, {0.96f, 0.85f});
    auto& background = child.AddComponent<platform::ui::Image>();
    auto& button = child.AddComponent<platform::ui::Button>();
    // The button's graphic is the image on the same object, which is why the image is added first.
    button.SetTargetGraphic(&background);
    BannerText(child, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}, "NoAdsBanner_Buy");
    return button;
}

}  // namespace

void BannerViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    // The keys are the same ViewName constants that the banner controller asks for; a different
    // key here would leave its slot empty.
    registry.Register(std::string(PermanentNoAdsBanner::ViewName),
                      &BannerViewTemplates::BuildPermanentNoAdsBanner);
    registry.Register(std::string(TemporaryNoAdsBanner::ViewName),
                      &BannerViewTemplates::BuildTemporaryNoAdsBanner);
    registry.Register(std::string(TemporaryNoAdsBanner_Active::ViewName),
                      &BannerViewTemplates::BuildTemporaryNoAdsBannerActive);
}

void BannerViewTemplates::BuildPermanentNoAdsBanner(GameObject& root) {
    BannerFrame(root);
    auto& group = root.AddComponent<platform::ui::CanvasGroup>();
    auto& title = BannerText(root, "Title", {0.04f, 0.1f}, {0.7f, 0.9f}, "NoAdsBanner_PermanentTitle");
    // Covers the whole banner. Being created after the title and before the buy button, it draws
    // over the former and under the latter.
    GameObject& disabledBackground = BannerChild(root, "DisabledBackground", {0.0f, 0.0f}, {1.0f, 1.0f});
    disabledBackground.AddComponent<platform::ui::Image>().SetColor({0.3f, 0.3f, 0.3f, 0.6f});
    // Both disabled parts start hidden, so a new banner looks available until its component shows
    // them.
    disabledBackground.SetActive(false);
    GameObject& disabledIcon = BannerChild(root, "DisabledIcon", {0.45f, 0.2f}, {0.55f, 0.8f});
    disabledIcon.AddComponent<platform::ui::Image>();
    disabledIcon.SetActive(false);
    auto& button = BannerBuyButton(root);
    auto& banner = root.AddComponent<PermanentNoAdsBanner>();
    // The title and button go to the promotion part of the banner; the same button is passed again
    // below with the parts for the disabled look.
    banner.SetPromotionParts({&title, &button});
    banner.SetParts({&group, &disabledBackground, &disabledIcon, &button});
}

void BannerViewTemplates::BuildTemporaryNoAdsBanner(GameObject& root) {
    BannerFrame(root);
    auto& title = BannerText(root, "Title", {0.04f, 0.55f}, {0.7f, 0.95f}, "NoAdsBanner_TemporaryTitle");
    TemporaryNoAdsBanner::Parts parts;

    // This group and the daily rewards group below fill the same box, so they are alternatives and
    // would overlap if both were shown.
    GameObject& textGroup = BannerChild(root, "TextGroup", {0.04f, 0.05f}, {0.7f, 0.55f});
    parts.TextGroup = &textGroup;
    parts.TimeLocales.push_back(&BannerText(textGroup, "Time", {0.0f, 0.0f}, {0.5f, 1.0f}, "SimpleText"));
    parts.GemCount = &BannerText(textGroup, "Gems", {0.5f, 0.0f}, {1.0f, 1.0f}, "NoAdsBanner_Gems");

    GameObject& dailyGroup = BannerChild(root, "WithDailyRewardsGroup", {0.04f, 0.05f}, {0.7f, 0.55f});
    // The plain text group is the one visible at the start.
    dailyGroup.SetActive(false);
    parts.WithDailyRewardsGroup = &dailyGroup;
    // The time takes the first quarter of the group, leaving three quarters for the daily slots.
    parts.TempLocale = &BannerText(dailyGroup, "Time", {0.0f, 0.0f}, {0.25f, 1.0f}, "SimpleText");
    constexpr int kDailySlots = 3;
    for (int slot = 0; slot < kDailySlots; ++slot) {
        // The slots start at 0.25, 0.5 and 0.75, each a quarter wide, so the third ends exactly at
        // 1.0. Another slot count needs other fractions.
        const float left = 0.25f + 0.25f * static_cast<float>(slot);
        const std::string name = "Daily" + std::to_string(slot);
        GameObject& daily = BannerChild(dailyGroup, name.c_str(), {left, 0.0f}, {left + 0.25f, 1.0f});
        GameObject& icon = BannerChild(daily, "Icon", {0.0f, 0.3f}, {1.0f, 1.0f});
        // Icons and amounts are pushed in the same pass, so equal indexes in the two lists belong
        // to the same slot.
        parts.DailyIcons.push_back(&icon.AddComponent<platform::ui::Image>());
        parts.DailyLocales.push_back(&BannerText(daily, "Amount", {0.0f, 0.0f}, {1.0f, 0.3f}, "SimpleText"));
    }
    auto& button = BannerBuyButton(root);
    auto& banner = root.AddComponent<TemporaryNoAdsBanner>();
    banner.SetPromotionParts({&title, &button});
    banner.SetParts(parts);
}

void BannerViewTemplates::BuildTemporaryNoAdsBannerActive(GameObject& root) {
    BannerFrame(root);
    // With no buy button in this banner, the title runs on to 0.96 instead of stopping at 0.7.
    auto& title = BannerText(root, "Title", {0.04f, 0.1f}, {0.96f, 0.9f}, "NoAdsBanner_ActiveTitle");
    root.AddComponent<TemporaryNoAdsBanner_Active>().SetTitle(&title);
}

}  // namespace tobrins::ui::banners
