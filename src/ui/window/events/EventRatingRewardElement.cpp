/*
 * Builds one reward slot and switches it between two looks: a resource picture with a tooltip, or
 * a chest render with an info button. Each setter turns off the other look's parts as well as
 * turning on its own, so a slot can be reused in either direction without a reset. A click on the
 * info button is passed on through chestInfoClicks_ as the chest's id. The subscription behind it
 * lives in infoButton_, which is cleared on each change of content and on destruction.
 */
#include "ui/window/events/EventRatingRewardElement.h"

#include "config/ChestConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/tooltip/TooltipTransform.h"
#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {

EventRatingRewardElement& EventRatingRewardElement::Build(platform::engine::GameObject& parent,
                                                          const char* name) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {110.0f, 130.0f});
    platform::engine::GameObject& image = parts::Child(root, "Image", {0.0f, 15.0f}, {90.0f, 90.0f});
    image.AddComponent<platform::ui::Image>();
    image.AddComponent<tooltip::TooltipTransform>();
    platform::engine::GameObject& chest = parts::Child(root, "ChestImage", {0.0f, 15.0f}, {100.0f, 100.0f});
    chest.AddComponent<platform::ui::Image>();
    common::ChestThirdDRender::Build(chest, "Chest");
    // The chest part and the info button start inactive, so a slot not yet filled has the resource
    // look.
    chest.SetActive(false);
    ratingparts::LocaleText(root, "Text", "SimpleText", {0.0f, -50.0f}, {110.0f, 30.0f});
    platform::engine::GameObject& info = parts::Child(root, "InfoButton", {40.0f, 50.0f}, {32.0f, 32.0f});
    info.AddComponent<platform::ui::Image>();
    info.AddComponent<platform::ui::Button>();
    info.SetActive(false);
    return root.AddComponent<EventRatingRewardElement>();
}

void EventRatingRewardElement::SetAsResourceReward(const std::optional<platform::assets::Sprite>& sprite,
                                                   const std::string& amount,
                                                   config::UniversalRewardType type) {
    // Dropping the subscription as well as hiding the button ends the link to a chest this slot
    // showed before.
    infoButton_.Clear();
    ratingparts::SetActiveAt(Owner(), "InfoButton", false);
    ratingparts::SetActiveAt(Owner(), "ChestImage", false);
    if (platform::engine::GameObject* image = Owner().FindChild("Image")) {
        image->SetActive(true);
        if (auto* picture = image->GetComponent<platform::ui::Image>()) {
            picture->SetSprite(sprite);
        }
        if (auto* tooltip = image->GetComponent<tooltip::TooltipTransform>()) {
            // The resource is set before the tooltip is enabled; enabling it also undoes what
            // SetAsChestReward switched off.
            tooltip->SetResource(type);
            tooltip->SetIsTooltipEnabled(true);
        }
    }
    if (tobrins::common::UILocale* text = ratingparts::LocaleAt(Owner(), "Text")) {
        text->SetParams({amount});
    }
}

void EventRatingRewardElement::SetAsChestReward(const config::ChestConfig& chestConfig) {
    if (platform::engine::GameObject* image = Owner().FindChild("Image")) {
        if (auto* tooltip = image->GetComponent<tooltip::TooltipTransform>()) {
            tooltip->SetIsTooltipEnabled(false);
        }
        image->SetActive(false);
    }
    if (platform::engine::GameObject* chest = Owner().FindChild("ChestImage")) {
        chest->SetActive(true);
        if (auto* render = chest->GetComponentInChildren<common::ChestThirdDRender>(true)) {
            render->SetChestType(chestConfig.Type);
        }
    }
    if (tobrins::common::UILocale* text = ratingparts::LocaleAt(Owner(), "Text")) {
        // The blank parameter replaces an amount left by an earlier resource reward.
        text->SetParams({std::string()});
    }
    // The button shows only on a chest slot; a slot set again answers with its latest chest.
    infoButton_.Clear();
    if (platform::engine::GameObject* info = Owner().FindChild("InfoButton")) {
        info->SetActive(true);
        if (auto* button = info->GetComponent<platform::ui::Button>()) {
            // The id is copied into the handler because chestConfig is a reference that may not
            // outlive this call. The handler also captures this, so the subscription must end
            // before the element does, which OnDestroy sees to.
            infoButton_.Add(
                button->OnClick().Subscribe([this, id = chestConfig.Id](const platform::reactive::Unit&) {
                    chestInfoClicks_.OnNext(id);
                }));
        }
    }
}

void EventRatingRewardElement::OnDestroy() {
    // Unsubscribing comes first so that no click is forwarded to chestInfoClicks_ once it is
    // disposed.
    infoButton_.Clear();
    chestInfoClicks_.Dispose();
}

}  // namespace tobrins::ui::window::events
