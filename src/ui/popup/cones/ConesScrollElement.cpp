/*
 * Builds one reward row as a tree of named children and redraws that tree whenever new reward data
 * arrives. Build creates the children hidden or shown for a row that has no data yet. The later
 * methods find them again by name, so a name changed in Build must change in each lookup too.
 * SetData is the one way in: it keeps a copy of the data, updates the badge and the marks, and
 * lets SetReward draw the picture and count. The two click streams read that kept copy at the
 * moment of the click.
 */
#include "ui/popup/cones/ConesScrollElement.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/cones/ConesCheckmarkElement.h"
#include "ui/popup/cones/ConesScrollElementNumber.h"

namespace tobrins::ui::popup::cones {

using meta::cones::ConesRewardState;
using meta::cones::ConesRewardViewData;

namespace {

// Pictures made here take no raycasts, so they do not catch clicks meant for the row's buttons.
platform::ui::Image& RowPicture(platform::engine::GameObject& parent, const char* name,
                                platform::ui::Vector2 at, platform::ui::Vector2 size, const char* sprite) {
    auto& image = common::parts::Child(parent, name, at, size).AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    common::ImageExtensions::SetSpriteByName(image, sprite);
    return image;
}

platform::ui::Button* RowButton(platform::engine::GameObject& owner, const char* path) {
    platform::engine::GameObject* child = owner.FindChild(path);
    return child != nullptr ? child->GetComponent<platform::ui::Button>() : nullptr;
}

}  // namespace

ConesScrollElement& ConesScrollElement::Build(platform::engine::GameObject& parent) {
    platform::engine::GameObject& root =
        common::parts::Child(parent, "Reward", {0.0f, 0.0f}, {860.0f, Height - 10.0f});
    RowPicture(root, "Background", {0.0f, 0.0f}, {860.0f, Height - 10.0f}, "ui.panel.slot");
    // The outline measures 870 x 190 against the background's 860 x 180, which leaves a rim of 10
    // units in each direction. It stays hidden until SetData finds a state that earns it.
    RowPicture(root, "OutlinePremium", {0.0f, 0.0f}, {870.0f, Height}, "ui.panel.header")
        .Owner()
        .SetActive(false);
    ConesScrollElementNumber::Build(root);
    // Build places the badge at the row's origin, so it is moved here afterwards. The lookup is
    // dereferenced unchecked because the badge was created just above; keep the two lines in this
    // order.
    platform::ui::RectTransform::Of(*root.FindChild("Number")).SetAnchoredPosition({-360.0f, 0.0f});
    // The picture and count of the base view.
    platform::engine::GameObject& container =
        common::parts::Child(root, "ChestContainer", {-180.0f, 10.0f}, {130.0f, 130.0f});
    common::ChestThirdDRender::Build(container, "Chest");
    RowPicture(root, "Icon", {-180.0f, 10.0f}, {110.0f, 110.0f}, "game.header-panel.icon.gem");
    platform::engine::GameObject& count =
        common::parts::Child(root, "Count", {-180.0f, -62.0f}, {200.0f, 40.0f});
    count.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    count.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    commonpopups::parts::Text(root, "TimeText", 0.0f, 50.0f, "SimpleText").Owner().SetActive(false);
    platform::ui::RectTransform::Of(*root.FindChild("TimeText")).SetAnchoredPosition({60.0f, 0.0f});
    // The lock shares the right end of the row with the claim button. SetData never shows both,
    // since they depend on different states. The lock starts visible, which agrees with the
    // initial State of NotClaimed.
    RowPicture(root, "Lock", {300.0f, 0.0f}, {80.0f, 80.0f}, "ui.icon.lock");
    ConesCheckmarkElement::Build(root);
    platform::ui::RectTransform::Of(*root.FindChild("Checkmark")).SetAnchoredPosition({300.0f, 0.0f});
    commonpopups::parts::LabelledButton(root, "ClaimButton", 290.0f, 0.0f, "ConesWindow_Claim")
        .Owner()
        .SetActive(false);
    if (auto* claim = root.FindChild("ClaimButton")) {
        common::ImageExtensions::SetSpriteByName(*claim->GetComponent<platform::ui::Image>(),
                                                 "ui.button.green");
    }
    auto& info = common::parts::Child(root, "ChestInfoButton", {-110.0f, 55.0f}, {48.0f, 48.0f});
    // Made by hand and not through RowPicture, which would turn off the raycasts that this
    // button's graphic needs for its clicks.
    auto& infoImage = info.AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(infoImage, "marker_icon_exclamation");
    info.AddComponent<platform::ui::Button>().SetTargetGraphic(&infoImage);
    return root.AddComponent<ConesScrollElement>();
}

// Only the colours are carried over. The copy has no data, so until its own SetData it reports
// Gem, no premium and the NotClaimed state.
std::unique_ptr<platform::engine::Behaviour> ConesScrollElement::Clone() const {
    auto copy = std::make_unique<ConesScrollElement>();
    copy->PremiumColor = PremiumColor;
    copy->BasicColor = BasicColor;
    return copy;
}

config::UniversalRewardType ConesScrollElement::Type() const {
    return data_ ? data_->RewardType : config::UniversalRewardType::Gem;
}

bool ConesScrollElement::PremiumState() const {
    return data_ && data_->HasPremium;
}

// The number is looked up on each click, not on subscription, so one subscription stays right when
// SetData later gives the row another reward. A click before any data yields 0, and a row without
// the button yields a default-made stream. The selector holds a plain pointer to the row, so the
// row has to outlive the subscription.
platform::reactive::Observable<std::int32_t> ConesScrollElement::ClaimRewardStream() const {
    platform::ui::Button* button = RowButton(Owner(), "ClaimButton");
    if (button == nullptr) {
        return {};
    }
    return button->OnClick().Select([this](const auto&) { return data_ ? data_->RewardNumber : 0; });
}

platform::reactive::Observable<std::string> ConesScrollElement::OpenChestInfoStream() const {
    platform::ui::Button* button = RowButton(Owner(), "ChestInfoButton");
    if (button == nullptr) {
        return {};
    }
    // Read at click time as in ClaimRewardStream, with the same need for the row to stay alive.
    return button->OnClick().Select([this](const auto&) { return data_ ? data_->QueryId : std::string(); });
}

// The copy is stored before anything is drawn, because Type, PremiumState and both streams answer
// from it. Every part is set on each call, shown or hidden, so a row can be reused for another
// reward without leftovers from the last one.
void ConesScrollElement::SetData(const ConesRewardViewData& data) {
    data_ = data;
    State = data.RewardState;
    if (platform::engine::GameObject* number = Owner().FindChild("Number")) {
        if (auto* badge = number->GetComponent<ConesScrollElementNumber>()) {
            badge->SetState(data.RewardState, data.RewardNumber);
        }
    }
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "ClaimButton"),
                             data.RewardState == ConesRewardState::NeedToClaim);
    if (platform::engine::GameObject* checkmark = Owner().FindChild("Checkmark")) {
        if (auto* marks = checkmark->GetComponent<ConesCheckmarkElement>()) {
            marks->SetState(data);
        }
    }
    SetReward(data);
    // Only a chest has contents to show.
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "ChestInfoButton"),
                             data.RewardType == config::UniversalRewardType::Chest);
    const bool claimed = data.RewardState == ConesRewardState::Claimed;
    // A claimed reward gets the outline with or without premium, while a waiting one needs
    // premium. For example, NeedToClaim without premium hides it, and Claimed without premium
    // shows it.
    common::parts::SetActive(
        common::parts::ObjectAt(Owner(), "OutlinePremium"),
        claimed || (data.RewardState == ConesRewardState::NeedToClaim && data.HasPremium));
    common::parts::SetActive(
        common::parts::ObjectAt(Owner(), "Lock"),
        data.RewardState == ConesRewardState::NotClaimed || data.RewardState == ConesRewardState::NextReward);
}

void ConesScrollElement::SetReward(const ConesRewardViewData& data) {
    const bool isPotion = data.RewardType == config::UniversalRewardType::TimePotion;
    if (platform::engine::GameObject* time = Owner().FindChild("TimeText")) {
        time->SetActive(isPotion);
        // The duration is written for potions alone. Other rewards leave the old text in place,
        // which does no harm while the object is hidden.
        if (auto* locale = time->GetComponent<tobrins::common::UILocale>(); locale != nullptr && isPotion) {
            locale->SetParams({data.Time});
        }
    }
    const bool claimed = data.RewardState == ConesRewardState::Claimed;
    // The picture and count first: the base view shows the count again.
    if (data.RewardType == config::UniversalRewardType::Chest) {
        SetThirdDModel(data.ChestType, data.RewardCount);
    } else {
        SetSprite(data.RewardImage, data.RewardCount);
    }
    // Looked up after the base view has drawn, because the visibility set at the end has to
    // override what the base view did to the count.
    platform::engine::GameObject* count = Owner().FindChild("Count");
    if (count == nullptr) {
        return;
    }
    if (auto* text = count->GetComponent<platform::ui::Text>()) {
        // Claimed rows use the premium colour even when they have no premium.
        text->SetColor(data.HasPremium || claimed ? PremiumColor : BasicColor);
    }
    // The count is compared as text, so only exactly "1" or "2" match. "1" is always hidden, and
    // "2" is hidden for premium rows only: a waiting "2" disappears with premium and stays without
    // it. A claimed premium row hides its count whatever it is, while an unclaimed premium "3" is
    // shown.
    bool hidden = (data.HasPremium && claimed) || data.RewardCount == "1";
    if (!hidden && data.HasPremium) {
        hidden = data.RewardCount == "2";
    }
    count->SetActive(!hidden);
}

}  // namespace tobrins::ui::popup::cones
