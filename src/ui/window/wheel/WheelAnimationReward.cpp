/*
 * Builds the panel that shows a won reward and fills it from the reward's data. Build makes the
 * parts as named children, and the accessors and SetData find them again by those names; a part
 * that is not found is skipped without an error. The flight's origin is a stored position:
 * UpdateEmitterOriginWorldPosition takes it, and EmitterOriginScreenPosition returns it as last
 * taken, or zero before the first update.
 */
#include "ui/window/wheel/WheelAnimationReward.h"

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::wheel {
namespace {

using platform::engine::GameObject;

// The label's token is set once here; SetData then passes the finished text in as the token's
// parameter instead of writing to the Text component.
tobrins::common::UILocale& WheelRewardLabel(GameObject& parent, const char* name,
                                            platform::ui::Vector2 position, float fontSize) {
    GameObject& object = common::parts::Child(parent, name, position, {640.0f, 80.0f});
    auto& text = object.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(fontSize);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    auto& locale = object.AddComponent<tobrins::common::UILocale>();
    locale.SetNewToken(WheelAnimationReward::RewardToken);
    return locale;
}

}  // namespace

WheelAnimationReward& WheelAnimationReward::Build(GameObject& parent) {
    GameObject& root = common::parts::Child(parent, "Reward", {0.0f, 120.0f}, {700.0f, 520.0f});
    GameObject& panel = root.CreateChild("Panel");
    platform::ui::RectTransform::Of(panel).StretchToParent();
    panel.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    GameObject& icon = common::parts::Child(root, "Icon", {0.0f, 90.0f}, {220.0f, 220.0f});
    auto& image = icon.AddComponent<platform::ui::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    WheelRewardLabel(root, "RewardText", {0.0f, -80.0f}, 54.0f);
    // Hidden from the start, because SetData turns it on only for a reward with an income text.
    WheelRewardLabel(root, "TimePotionRewardText", {0.0f, -170.0f}, 44.0f).Owner().SetActive(false);
    // Uses the icon's own offset, so the flight starts from the picture.
    common::parts::Child(root, "EmitterStart", {0.0f, 90.0f}, {10.0f, 10.0f});
    // SetData does not activate the root, so whoever shows the reward has to do that as well.
    root.SetActive(false);
    return root.AddComponent<WheelAnimationReward>();
}

platform::ui::Image* WheelAnimationReward::Icon() const {
    GameObject* icon = Owner().FindChild("Icon");
    return icon != nullptr ? icon->GetComponent<platform::ui::Image>() : nullptr;
}

tobrins::common::UILocale* WheelAnimationReward::RewardLocale() const {
    GameObject* text = Owner().FindChild("RewardText");
    return text != nullptr ? text->GetComponent<tobrins::common::UILocale>() : nullptr;
}

tobrins::common::UILocale* WheelAnimationReward::TimePotionRewardLocale() const {
    GameObject* text = Owner().FindChild("TimePotionRewardText");
    return text != nullptr ? text->GetComponent<tobrins::common::UILocale>() : nullptr;
}

void WheelAnimationReward::SetData(const WheelAnimationRewardData& data) {
    data_ = data;
    // An empty icon name leaves the image with the sprite it had.
    if (platform::ui::Image* icon = Icon(); icon != nullptr && !data.Slot.Icon.empty()) {
        common::ImageExtensions::SetSpriteByName(*icon, data.Slot.Icon);
    }
    if (tobrins::common::UILocale* reward = RewardLocale()) {
        reward->SetParams({tobrins::common::LocaleArgument(data.Slot.Description)});
    }
    if (tobrins::common::UILocale* income = TimePotionRewardLocale()) {
        const bool shown = !data.IncomeText.empty();
        income->Owner().SetActive(shown);
        if (shown) {
            // An empty token keeps the one the label already has, which is RewardToken until some
            // reward brings its own.
            if (!data.IncomeTextLocaleToken.empty()) {
                income->SetNewToken(data.IncomeTextLocaleToken);
            }
            income->SetParams({tobrins::common::LocaleArgument(data.IncomeText)});
        }
    }
}

void WheelAnimationReward::UpdateEmitterOriginWorldPosition(const platform::world::Camera&,
                                                            const platform::ui::Canvas&) {
    // On the interface's canvases a world position is already a screen position.
    GameObject* start = Owner().FindChild("EmitterStart");
    // Without the start part the reward's own position serves as the origin.
    origin_ = (start != nullptr ? *start : Owner()).GetTransform().Position();
}

}  // namespace tobrins::ui::window::wheel
