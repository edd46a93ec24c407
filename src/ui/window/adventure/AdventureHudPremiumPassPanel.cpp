/*
 * Builds the premium-pass strip of the adventure HUD and fills it from a ViewData with the zone's
 * icon, its title, the rewards and the state of the buy button. Build sets the text tokens once,
 * and Set later supplies only their parameters. Both Set and the click stream go through Bind,
 * which finds the parts by the names Build gave them.
 */
#include "ui/window/adventure/AdventureHudPremiumPassPanel.h"

#include "common/Locale.h"
#include "common/UILocale.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::adventure {

namespace {

// A line of the panel's text, left aligned, fitted to its box.
platform::engine::GameObject& PanelLine(platform::engine::GameObject& panel, const char* name, float y,
                                        float fontSize, const char* token) {
    // The two lines share the same x and width and differ in y. At 32 and -32, with a height of
    // 56, they leave a gap of 8 between them.
    platform::engine::GameObject& line = common::parts::Child(panel, name, {-80.0f, y}, {560.0f, 56.0f});
    auto& text = line.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(fontSize);
    // Text may shrink to 60 percent of its size to fit: the title from 40 down to 24, the rewards
    // from 32 down to 19.2.
    text.SetBestFit(platform::ui::Text::SizeRange{fontSize * 0.6f, fontSize});
    text.SetAlignment(platform::ui::TextAnchor::MiddleLeft);
    line.AddComponent<tobrins::common::UILocale>().SetNewToken(token);
    return line;
}

}  // namespace

AdventureHudPremiumPassPanel& AdventureHudPremiumPassPanel::Build(platform::engine::GameObject& parent) {
    // A strip along the bottom edge, under the map's lowest row: the zone's ticket, then its title
    // over the rewards line, then the button, each in its own column.
    platform::engine::GameObject& root =
        common::parts::ChildAt(parent, "PremiumPassPanel", {0.5f, 0.0f}, {0.0f, 95.0f}, {1040.0f, 150.0f});
    // Taking positions as box centres, the icon spans -500 to -390, the text lines -360 to 200 and
    // the button 230 to 500, all inside the strip's -520 to 520. Widening one column means moving
    // its neighbours.
    common::parts::Child(root, "RegionIcon", {-445.0f, 0.0f}, {110.0f, 110.0f})
        .AddComponent<platform::ui::Image>();
    PanelLine(root, "RegionTitle", 32.0f, 40.0f, RegionTitleToken);
    PanelLine(root, "Rewards", -32.0f, 32.0f, RewardsToken);
    platform::engine::GameObject& button =
        common::parts::Child(root, "PremiumButton", {365.0f, 0.0f}, {270.0f, 120.0f});
    button.AddComponent<platform::ui::Button>().SetTargetGraphic(&button.AddComponent<platform::ui::Image>());
    platform::engine::GameObject& label =
        common::parts::Child(button, "Label", {0.0f, 0.0f}, {250.0f, 100.0f});
    auto& labelText = label.AddComponent<platform::ui::Text>();
    // The label lies over the button, so it must not take the clicks meant for it.
    labelText.SetRaycastTarget(false);
    labelText.SetFontSize(36.0f);
    labelText.SetBestFit(platform::ui::Text::SizeRange{24.0f, 36.0f});
    labelText.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    label.AddComponent<tobrins::common::UILocale>().SetNewToken("AdventureHud_PremiumBuy");
    return root.AddComponent<AdventureHudPremiumPassPanel>();
}

void AdventureHudPremiumPassPanel::Bind() const {
    if (bound_) {
        return;
    }
    // Set before the search, which therefore runs once even if a part is not found.
    bound_ = true;
    premiumButton_ = common::parts::ComponentAt<platform::ui::Button>(Owner(), "PremiumButton");
    regionIcon_ = common::parts::ComponentAt<platform::ui::Image>(Owner(), "RegionIcon");
    regionTitle_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "RegionTitle");
    rewards_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Rewards");
}

platform::reactive::Observable<platform::reactive::Unit> AdventureHudPremiumPassPanel::PremiumButtonClicked()
    const {
    Bind();
    if (auto* button = premiumButton_.Get()) {
        return button->OnClick();
    }
    // A stream that never sends stands in for a missing button, so the window can subscribe either
    // way.
    return platform::reactive::Subject<platform::reactive::Unit>().AsObservable();
}

// Can be called repeatedly; each call overwrites the texts and the button state with the new
// value.
void AdventureHudPremiumPassPanel::Set(const ViewData& value) {
    Bind();
    value_ = value;
    if (auto* button = premiumButton_.Get()) {
        // Hides the button's whole object, label included, when State is false.
        button->Owner().SetActive(value.State);
        button->SetInteractable(value.State);
    }
    // An empty icon name leaves the previous sprite in place.
    if (auto* icon = regionIcon_.Get(); icon != nullptr && !value.Icon.empty()) {
        common::ImageExtensions::SetSpriteByName(*icon, value.Icon);
    }
    if (auto* title = regionTitle_.Get()) {
        const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
        // The zone's name is itself a key, so it is translated here before it goes into the title
        // token as a parameter. Without a current locale the raw key is shown, and an empty key
        // stays empty without a lookup.
        title->SetParams({locale != nullptr && !value.RegionKey.empty() ? locale->GetLocale(value.RegionKey)
                                                                        : value.RegionKey});
    }
    if (auto* rewards = rewards_.Get()) {
        rewards->SetParams({value.CurrentRewards});
    }
}

}  // namespace tobrins::ui::window::adventure
