/*
 * Builds the bottom panel of the adventure HUD and shows one of its states from a ViewData. The
 * parts are found by name on first use, through Bind, which both the click stream and SetValue
 * call before they touch a part. Parts that are missing or gone are skipped.
 */
#include "ui/window/adventure/AdventureHudBottomPanel.h"

#include "common/UILocale.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::adventure {

// Taking positions as box centres, 140 units of height at y 260 span 190 to 330, which clears the
// pass panel's 20 to 170.
AdventureHudBottomPanel& AdventureHudBottomPanel::Build(platform::engine::GameObject& parent) {
    // On the bottom edge, just over the pass panel.
    platform::engine::GameObject& root =
        common::parts::ChildAt(parent, "BottomPanel", {0.5f, 0.0f}, {0.0f, 260.0f}, {600.0f, 140.0f});
    platform::engine::GameObject& claim =
        common::parts::Child(root, "ClaimButton", {0.0f, 0.0f}, {280.0f, 90.0f});
    claim.AddComponent<platform::ui::Button>().SetTargetGraphic(&claim.AddComponent<platform::ui::Image>());
    platform::engine::GameObject& count = common::parts::Child(claim, "Count", {0.0f, 0.0f}, {260.0f, 70.0f});
    count.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    count.AddComponent<tobrins::common::UILocale>().SetNewToken("AdventureHud_PremiumClaim");
    common::parts::Child(root, "State", {150.0f, 40.0f}, {36.0f, 36.0f})
        .AddComponent<platform::ui::Image>()
        .SetRaycastTarget(false);
    platform::engine::GameObject& noCompass =
        common::parts::Child(root, "NoCompass", {0.0f, 0.0f}, {560.0f, 90.0f});
    noCompass.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    noCompass.AddComponent<tobrins::common::UILocale>().SetNewToken("AdventureHud_NoCompass");
    return root.AddComponent<AdventureHudBottomPanel>();
}

// Const so that const callers can trigger it, hence the mutable references it fills.
void AdventureHudBottomPanel::Bind() const {
    if (bound_) {
        return;
    }
    // The parts are looked up once only: one that is missing now is not searched for again.
    bound_ = true;
    claimButton_ = common::parts::ComponentAt<platform::ui::Button>(Owner(), "ClaimButton");
    count_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "ClaimButton/Count");
    noCompass_ = common::parts::ObjectAt(Owner(), "NoCompass");
    state_ = common::parts::ObjectAt(Owner(), "State");
    if (auto state = state_.lock()) {
        if (auto* mark = state->GetComponent<platform::ui::Image>()) {
            common::ImageExtensions::SetSpriteByName(*mark, "marker_background_green");
        }
    }
}

platform::reactive::Observable<platform::reactive::Unit> AdventureHudBottomPanel::ClaimPremiumRewards()
    const {
    Bind();
    if (auto* button = claimButton_.Get()) {
        return button->OnClick();
    }
    // Without a button the caller gets a stream that nothing feeds, so it can subscribe without a
    // null test.
    return platform::reactive::Subject<platform::reactive::Unit>().AsObservable();
}

// Pending rewards win over the missing compass. With PremiumActive, a count of 3 and HasNoCompass,
// the panel shows, the button takes clicks and the text stays hidden; with HasNoCompass alone the
// text appears; with neither flag the whole panel is hidden.
void AdventureHudBottomPanel::SetValue(const ViewData& value) {
    Bind();
    value_ = value;
    Owner().SetActive(value.HasNoCompass || value.PremiumActive);
    common::parts::SetActive(noCompass_, value.HasNoCompass && !value.PremiumActive);
    if (auto* button = claimButton_.Get()) {
        button->SetInteractable(value.PremiumActive);
    }
    common::parts::SetActive(state_, value.PremiumActive);
    if (auto* count = count_.Get()) {
        // Fills the parameter of the claim token that Build set on this text.
        count->SetParams({value.PremiumCount});
    }
}

}  // namespace tobrins::ui::window::adventure
