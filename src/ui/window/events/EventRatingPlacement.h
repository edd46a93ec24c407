#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/UniversalRewardType.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::config {
struct ChestConfig;
}
namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::events {

class EventRatingRewardElement;

// One crown bracket row: its places ("4-10"), its place picture and its reward slots. Parts:
// "PlacementText" (a locale text), "PlacementImage" and "Rewards" (the slots, in order).
class EventRatingPlacement : public platform::engine::Behaviour {
public:
    // The slots of the default template; the largest bracket of the crown table must fit.
    static constexpr std::size_t DefaultRewardSlots = 4;

    static EventRatingPlacement& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<EventRatingPlacement>();
    }

    // The reward slots, in the order of the bracket's rewards.
    std::vector<platform::ui::ComponentRef<EventRatingRewardElement>> Rewards() const;

    void HideAllRewards();
    void SetPlacement(const std::string& placement);
    // No sprite hides the picture.
    void SetImage(const std::optional<platform::assets::Sprite>& sprite);
    // A slot the template does not have is logged and left out.
    void ShowReward(std::size_t index, const config::ChestConfig& chestConfig);
    void ShowReward(std::size_t index, const std::optional<platform::assets::Sprite>& sprite,
                    const std::string& amount, config::UniversalRewardType type);
};

}  // namespace tobrins::ui::window::events
