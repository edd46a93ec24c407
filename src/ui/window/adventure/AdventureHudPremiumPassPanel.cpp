#include "ui/window/adventure/AdventureHudPremiumPassPanel.h"

#include "common/Locale.h"
#include "common/UILocale.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::adventure {

AdventureHudPremiumPassPanel& AdventureHudPremiumPassPanel::Build(platform::engine::GameObject& parent) {
    platform::engine::GameObject& root =
        common::parts::Child(parent, "PremiumPassPanel", {0.0f, -160.0f}, {600.0f, 140.0f});
    platform::engine::GameObject& button =
        common::parts::Child(root, "PremiumButton", {200.0f, 0.0f}, {180.0f, 90.0f});
    button.AddComponent<platform::ui::Button>().SetTargetGraphic(&button.AddComponent<platform::ui::Image>());
    platform::engine::GameObject& label =
        common::parts::Child(button, "Label", {0.0f, 0.0f}, {170.0f, 70.0f});
    label.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    label.AddComponent<tobrins::common::UILocale>().SetNewToken("AdventureHud_PremiumBuy");
    common::parts::Child(root, "RegionIcon", {-240.0f, 0.0f}, {90.0f, 90.0f})
        .AddComponent<platform::ui::Image>();
    platform::engine::GameObject& title =
        common::parts::Child(root, "RegionTitle", {-40.0f, 30.0f}, {280.0f, 50.0f});
    title.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    title.AddComponent<tobrins::common::UILocale>().SetNewToken(RegionTitleToken);
    platform::engine::GameObject& rewards =
        common::parts::Child(root, "Rewards", {-40.0f, -30.0f}, {280.0f, 50.0f});
    rewards.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    rewards.AddComponent<tobrins::common::UILocale>().SetNewToken(RewardsToken);
    return root.AddComponent<AdventureHudPremiumPassPanel>();
}

void AdventureHudPremiumPassPanel::Bind() const {
    if (bound_) {
        return;
    }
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
    return platform::reactive::Subject<platform::reactive::Unit>().AsObservable();
}

void AdventureHudPremiumPassPanel::Set(const ViewData& value) {
    Bind();
    value_ = value;
    if (auto* button = premiumButton_.Get()) {
        button->Owner().SetActive(value.State);
        button->SetInteractable(value.State);
    }
    if (auto* icon = regionIcon_.Get(); icon != nullptr && !value.Icon.empty()) {
        common::ImageExtensions::SetSpriteByName(*icon, value.Icon);
    }
    if (auto* title = regionTitle_.Get()) {
        const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
        title->SetParams({locale != nullptr && !value.RegionKey.empty() ? locale->GetLocale(value.RegionKey)
                                                                        : value.RegionKey});
    }
    if (auto* rewards = rewards_.Get()) {
        rewards->SetParams({value.CurrentRewards});
    }
}

}  // namespace tobrins::ui::window::adventure
