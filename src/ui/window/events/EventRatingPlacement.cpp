/*
 * Builds one crown bracket row and fills it with a place label, a picture and rewards. The slots
 * are read back from the children of "Rewards" on every use, so a reward index is a position among
 * them. Both ShowReward overloads go through RatingPlacementSlot, which checks the index and
 * switches the slot on, and then hand the content to the slot. To refill a row, call
 * HideAllRewards first, because ShowReward only turns slots on and would leave surplus ones
 * visible.
 */
#include "ui/window/events/EventRatingPlacement.h"

#include <string>

#include "platform/log/Logger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/events/EventRatingRewardElement.h"
#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {

EventRatingPlacement& EventRatingPlacement::Build(platform::engine::GameObject& parent, const char* name) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {640.0f, 140.0f});
    parts::Child(root, "Background", {0.0f, 0.0f}, {640.0f, 140.0f}).AddComponent<platform::ui::Image>();
    parts::Child(root, "PlacementImage", {-270.0f, 0.0f}, {80.0f, 80.0f}).AddComponent<platform::ui::Image>();
    ratingparts::LocaleText(root, "PlacementText", "SimpleText", {-270.0f, 0.0f}, {90.0f, 40.0f});
    platform::engine::GameObject& rewards = parts::Child(root, "Rewards", {50.0f, 0.0f}, {480.0f, 130.0f});
    for (std::size_t slot = 0; slot < DefaultRewardSlots; ++slot) {
        const std::string slotName = "Reward" + std::to_string(slot);
        EventRatingRewardElement& element = EventRatingRewardElement::Build(rewards, slotName.c_str());
        // Slots stand 120 apart around the centre: with four of them x is -180, -60, 60 and 180. A
        // different DefaultRewardSlots needs a different start offset to stay centred.
        platform::ui::RectTransform::Of(element.Owner())
            .SetAnchoredPosition({-180.0f + 120.0f * static_cast<float>(slot), 0.0f});
    }
    return root.AddComponent<EventRatingPlacement>();
}

// Children that are destroyed or carry no EventRatingRewardElement are skipped without using up an
// index. The active flag is not checked here, so slots hidden by HideAllRewards keep their index
// and can be shown again.
std::vector<platform::ui::ComponentRef<EventRatingRewardElement>> EventRatingPlacement::Rewards() const {
    std::vector<platform::ui::ComponentRef<EventRatingRewardElement>> slots;
    if (const platform::engine::GameObject* rewards = Owner().FindChild("Rewards")) {
        for (platform::engine::GameObject* child : rewards->Children()) {
            if (child == nullptr || child->IsDestroyed()) {
                continue;
            }
            if (auto* slot = child->GetComponent<EventRatingRewardElement>()) {
                slots.emplace_back(slot);
            }
        }
    }
    return slots;
}

void EventRatingPlacement::HideAllRewards() {
    for (const auto& slot : Rewards()) {
        slot->Owner().SetActive(false);
    }
}

void EventRatingPlacement::SetPlacement(const std::string& placement) {
    if (tobrins::common::UILocale* text = ratingparts::LocaleAt(Owner(), "PlacementText")) {
        text->SetParams({placement});
    }
}

void EventRatingPlacement::SetImage(const std::optional<platform::assets::Sprite>& sprite) {
    platform::engine::GameObject* image = Owner().FindChild("PlacementImage");
    if (image == nullptr) {
        return;
    }
    // Visibility is set both ways, so a picture hidden for a bracket without a sprite comes back
    // when the row gets one.
    image->SetActive(sprite.has_value());
    if (auto* picture = image->GetComponent<platform::ui::Image>()) {
        picture->SetSprite(sprite);
    }
}

namespace {

// With four slots the indexes 0 to 3 are valid, while 4 is logged and gives null, so callers test
// the result before using it. Activating the slot here spares both overloads from undoing
// HideAllRewards themselves.
EventRatingRewardElement* RatingPlacementSlot(const EventRatingPlacement& placement, std::size_t index) {
    const auto slots = placement.Rewards();
    if (index >= slots.size()) {
        platform::log::Logger::Error(
            "EventRatingPlacement> Bracket row '{}' has {} reward slots; reward {} is not shown",
            placement.Owner().Name(), slots.size(), index);
        return nullptr;
    }
    EventRatingRewardElement* slot = slots[index].Get();
    slot->Owner().SetActive(true);
    return slot;
}

}  // namespace

void EventRatingPlacement::ShowReward(std::size_t index, const config::ChestConfig& chestConfig) {
    if (EventRatingRewardElement* slot = RatingPlacementSlot(*this, index)) {
        slot->SetAsChestReward(chestConfig);
    }
}

void EventRatingPlacement::ShowReward(std::size_t index,
                                      const std::optional<platform::assets::Sprite>& sprite,
                                      const std::string& amount, config::UniversalRewardType type) {
    if (EventRatingRewardElement* slot = RatingPlacementSlot(*this, index)) {
        slot->SetAsResourceReward(sprite, amount, type);
    }
}

}  // namespace tobrins::ui::window::events
