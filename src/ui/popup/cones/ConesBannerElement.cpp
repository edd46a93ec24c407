/*
 * Builds the premium banner, shows or hides it from the line's premium data, and turns button
 * clicks into premium ids. SetState stores the data that the click stream reads later, so a single
 * subscription follows every update.
 */
#include "ui/popup/cones/ConesBannerElement.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::cones {

ConesBannerElement& ConesBannerElement::Build(platform::engine::GameObject& parent) {
    platform::engine::GameObject& root =
        common::parts::Child(parent, "Banner", {0.0f, 0.0f}, {860.0f, 140.0f});
    auto& image = common::parts::Child(root, "Button", {0.0f, 0.0f}, {860.0f, 140.0f})
                      .AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(image, "ui.button.yellow");
    image.Owner().AddComponent<platform::ui::Button>().SetTargetGraphic(&image);
    commonpopups::parts::Text(root, "Title", 20.0f, 50.0f, "ConesWindow_PremiumBanner");
    commonpopups::parts::Text(root, "RewardsMultiplierLocale", -30.0f, 50.0f, "SimpleText");
    // Hidden until SetState brings data that calls for the banner.
    root.SetActive(false);
    return root.AddComponent<ConesBannerElement>();
}

void ConesBannerElement::SetState(const std::optional<meta::cones::ConesPremiumViewData>& data) {
    if (!data) {
        Owner().SetActive(false);
        return;
    }
    data_ = data;
    // Both flags must be false: a bought premium hides the banner, and so does a line that runs
    // without one. The data is stored and the text updated even while it is hidden.
    Owner().SetActive(!data->HasPremium && !data->IsLogickWithoutPremium);
    if (auto* multiplier =
            common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "RewardsMultiplierLocale").Get()) {
        // A multiplier of 3 reads "x3".
        multiplier->SetParams({"x" + data->RewardsMultiplier});
    }
}

platform::reactive::Observable<std::string> ConesBannerElement::PremiumPopupStream() const {
    platform::engine::GameObject* object = Owner().FindChild("Button");
    auto* button = object != nullptr ? object->GetComponent<platform::ui::Button>() : nullptr;
    if (button == nullptr) {
        return {};
    }
    // The id is read at the click, not at the subscription. The lambda holds this element, so it
    // must outlive the subscription.
    return button->OnClick().Select([this](const auto&) { return data_ ? data_->PremiumId : std::string(); });
}

}  // namespace tobrins::ui::popup::cones
