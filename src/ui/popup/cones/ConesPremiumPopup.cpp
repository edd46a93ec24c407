/*
 * Lays out the premium offer and fills in its values. Build creates texts with their localisation
 * tokens, Show keeps a copy of the view data and passes its values to those texts as parameters,
 * and BuyPremium turns button clicks into the id from that copy. The paths used after Build depend
 * on the names given there.
 */
#include "ui/popup/cones/ConesPremiumPopup.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::cones {

namespace {

// A path without a localised text is passed over, and the other texts are still filled.
void SetPremiumText(platform::engine::GameObject& owner, const char* path,
                    tobrins::common::LocaleArguments values) {
    if (auto* text = common::parts::ComponentAt<tobrins::common::UILocale>(owner, path).Get()) {
        text->SetParams(std::move(values));
    }
}

}  // namespace

void ConesPremiumPopup::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.5f);
    commonpopups::parts::Text(content, "Header", 380.0f, 80.0f, "ConesPremium_Title");
    commonpopups::parts::Text(content, "Hard", 230.0f, 60.0f, "ConesPremium_Hard");
    commonpopups::parts::Text(content, "RewardsMultiplier", 140.0f, 60.0f, "ConesPremium_RewardsMultiplier");
    commonpopups::parts::Text(content, "ConesMultiplier", 50.0f, 60.0f, "ConesPremium_ConesMultiplier");
    commonpopups::parts::Text(content, "Desc", -90.0f, 160.0f, "ConesPremium_Description");
    platform::ui::Button& buy =
        commonpopups::parts::LabelledButton(content, "BuyButton", 0.0f, -300.0f, "SimpleText");
    if (platform::engine::GameObject* label = buy.Owner().FindChild("Label")) {
        // Show looks for the price under BuyButton/Price, so the button's label has to carry that
        // name.
        label->SetName("Price");
    }
    root.AddComponent<ConesPremiumPopup>();
}

void ConesPremiumPopup::Show(const meta::cones::ConesPremiumViewData& data) {
    data_ = data;
    SetPremiumText(Owner(), "Content/BuyButton/Price", {data.Price});
    SetPremiumText(Owner(), "Content/RewardsMultiplier", {"x" + data.RewardsMultiplier});
    SetPremiumText(Owner(), "Content/ConesMultiplier", {"x" + data.ConesMultiplier});
    SetPremiumText(Owner(), "Content/Hard", {data.HardValue});
    // The description takes the bare multiplier, without the "x" put before it above, and then the
    // gem value.
    SetPremiumText(Owner(), "Content/Desc", {data.ConesMultiplier, data.HardValue});
}

platform::reactive::Observable<std::string> ConesPremiumPopup::BuyPremium() const {
    auto* button = common::parts::ComponentAt<platform::ui::Button>(Owner(), "Content/BuyButton").Get();
    if (button == nullptr) {
        return {};
    }
    // The id is read at the click, not at subscription, so it follows the latest Show and is empty
    // before the first. The lambda holds this, so a subscription must not outlive the popup.
    return button->OnClick().Select([this](const auto&) { return data_ ? data_->PremiumId : std::string(); });
}

}  // namespace tobrins::ui::popup::cones
