/*
 * Builds the VIP popup's object tree by hand and connects its components, so that tests can reach
 * each part by a path such as "Buying/Variant1/Price". BuildVipPopup makes the two variant buttons
 * through MakeVipButton, and both use MakeLabel for their texts. The returned references point to
 * components on objects under the caller's root. No offer is filled in; the caller does that with
 * Fill.
 */
#pragma once

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/promotions/EnableVIPView.h"
#include "ui/promotions/VIPButton.h"
#include "ui/promotions/VIPSubscriptionPromotionPopup.h"

namespace tobrins::ui::testsupport {

// A label under parent that shows its one parameter ("SimpleText").
inline tobrins::common::UILocale& MakeLabel(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& label = parent.CreateChild(name);
    label.AddComponent<platform::ui::Text>();
    auto& locale = label.AddComponent<tobrins::common::UILocale>();
    // The test's table must have a "SimpleText" row. With "{0}" as its text the label shows the
    // parameter itself, so 30 reads "30".
    locale.Token = "SimpleText";
    return locale;
}

// A variant button with its "Price" and "Days" labels.
inline promotions::VIPButton& MakeVipButton(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parent.CreateChild(name);
    auto& button = root.AddComponent<platform::ui::Button>();
    auto& vip = root.AddComponent<promotions::VIPButton>();
    // A braced list is evaluated from left to right, so "Price" is created before "Days".
    vip.SetParts({&button, &MakeLabel(root, "Price"), &MakeLabel(root, "Days")});
    return vip;
}

// The VIP popup's parts under root: "Buying" with "Variant1" and "Variant2", "Info/Enable" with
// "TimeLeft" and "Length", and the "Close" and "Privacy" buttons.
inline promotions::VIPSubscriptionPromotionPopup& BuildVipPopup(platform::engine::GameObject& root) {
    platform::engine::GameObject& buying = root.CreateChild("Buying");
    platform::engine::GameObject& info = root.CreateChild("Info");
    // Enable sits under Info, so tests find its labels at "Info/Enable/TimeLeft" and
    // "Info/Enable/Length".
    platform::engine::GameObject& enable = info.CreateChild("Enable");
    auto& enableView = enable.AddComponent<promotions::EnableVIPView>();
    enableView.SetParts({&MakeLabel(enable, "TimeLeft"), &MakeLabel(enable, "Length")});
    promotions::VIPSubscriptionPromotionPopup::PopupParts parts;
    parts.BuyingField = &buying;
    parts.SubcriptionInfo = &info;
    parts.VipVariant1Button = &MakeVipButton(buying, "Variant1");
    parts.VipVariant2Button = &MakeVipButton(buying, "Variant2");
    parts.EnableView = &enableView;
    parts.CloseButton = &root.CreateChild("Close").AddComponent<platform::ui::Button>();
    parts.PrivacyPolicyButton = &root.CreateChild("Privacy").AddComponent<platform::ui::Button>();
    // The popup component goes on root itself, so paths looked up from popup.Owner() start at
    // "Buying", "Info", "Close" and "Privacy". It gets its parts in one call, after all the
    // children exist.
    auto& popup = root.AddComponent<promotions::VIPSubscriptionPromotionPopup>();
    popup.SetPopupParts(parts);
    return popup;
}

}  // namespace tobrins::ui::testsupport
