/*
 * Draws the number badge as four pictures stacked on the same spot, one per reward state, with a
 * number text beside them in the tree. Build creates all of them, and SetState writes the number,
 * then turns on the picture for the given state and turns off the other three. The badge keeps no
 * state of its own beyond two colours; what it shows lives in its children.
 */
#include "ui/popup/cones/ConesScrollElementNumber.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::popup::cones {

using meta::cones::ConesRewardState;

namespace {

// Build and SetState both use these names, so a look is created and found under the same one.
constexpr const char* NotClaimedLook = "NotClaimedState";
constexpr const char* NextRewardLook = "NextRewardsState";
constexpr const char* NeedToClaimLook = "NeedToClaim";
constexpr const char* ClaimedLook = "ClaimedState";

// Nothing is hidden here, so the four looks overlap until the first SetState picks one.
void BadgeLook(platform::engine::GameObject& parent, const char* name, const char* sprite) {
    auto& image =
        common::parts::Child(parent, name, {0.0f, 0.0f}, {72.0f, 72.0f}).AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    common::ImageExtensions::SetSpriteByName(image, sprite);
}

void ShowLook(platform::engine::GameObject& owner, const char* name, bool shown) {
    common::parts::SetActive(common::parts::ObjectAt(owner, name), shown);
}

}  // namespace

ConesScrollElementNumber& ConesScrollElementNumber::Build(platform::engine::GameObject& parent) {
    platform::engine::GameObject& root = common::parts::Child(parent, "Number", {0.0f, 0.0f}, {72.0f, 72.0f});
    BadgeLook(root, NotClaimedLook, "ui.button.grey");
    BadgeLook(root, NextRewardLook, "ui.button.blue");
    BadgeLook(root, NeedToClaimLook, "ui.button.green");
    BadgeLook(root, ClaimedLook, "ui.button.yellow");
    // The text has the same name as the badge that holds it. A lookup of "Number" from the row
    // gives the badge, and from the badge it gives this text.
    platform::engine::GameObject& number = common::parts::Child(root, "Number", {0.0f, 0.0f}, {72.0f, 48.0f});
    auto& text = number.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(34.0f);
    number.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    return root.AddComponent<ConesScrollElementNumber>();
}

std::unique_ptr<platform::engine::Behaviour> ConesScrollElementNumber::Clone() const {
    auto copy = std::make_unique<ConesScrollElementNumber>();
    copy->NotClaimedColor = NotClaimedColor;
    copy->NextRewardColor = NextRewardColor;
    return copy;
}

void ConesScrollElementNumber::SetState(ConesRewardState state, std::int32_t number) {
    platform::engine::GameObject* numberObject = Owner().FindChild("Number");
    if (numberObject != nullptr) {
        if (auto* locale = numberObject->GetComponent<tobrins::common::UILocale>()) {
            locale->SetParams({number});
        }
    }
    // Does nothing when the number object or its text is absent, so the looks still switch.
    const auto colour = [numberObject](platform::ui::Color color) {
        if (numberObject != nullptr) {
            if (auto* text = numberObject->GetComponent<platform::ui::Text>()) {
                text->SetColor(color);
            }
        }
    };
    // The arguments follow their own order, not that of the switch: claimed comes second and next
    // comes third. NextReward therefore passes true in third place.
    const auto looks = [this](bool notClaimed, bool claimed, bool next, bool needToClaim) {
        ShowLook(Owner(), NotClaimedLook, notClaimed);
        ShowLook(Owner(), ClaimedLook, claimed);
        ShowLook(Owner(), NextRewardLook, next);
        ShowLook(Owner(), NeedToClaimLook, needToClaim);
    };
    switch (state) {
        case ConesRewardState::NotClaimed:
            looks(true, false, false, false);
            colour(NotClaimedColor);
            break;
        case ConesRewardState::NextReward:
            looks(false, false, true, false);
            colour(NextRewardColor);
            break;
        // No colour is set here or for Claimed, so the last one stays: a badge going from
        // NextReward to NeedToClaim keeps white, and one going straight from NotClaimed to Claimed
        // keeps the 0.55 grey.
        case ConesRewardState::NeedToClaim:
            looks(false, false, false, true);
            break;
        case ConesRewardState::Claimed:
            looks(false, true, false, false);
            break;
    }
}

}  // namespace tobrins::ui::popup::cones
