#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::events {
struct EventRewardsForKeyData;
}
namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::events {

class KeyMultiEventContainer;
class KeyRewardElement;

// The keys tab of the rating window: one element per key threshold, grouped by event level in
// one container per level when the event has several. Every Initialize rebuilds the elements.
// Parts: "SingleLevelRoot" (the ladder of a one-level event), "MultiLevelRoot" (the levels'
// containers), "KeysCollected" (shown once the key rewards were paid) and the templates under the
// hidden "Templates": "KeyElement" (KeyRewardElement) and "Container" (KeyMultiEventContainer).
class EventKeysRewardSection : public platform::engine::Behaviour {
public:
    static EventKeysRewardSection& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<EventKeysRewardSection>();
    }

    void Initialize(const std::vector<tobrins::events::EventRewardsForKeyData>& rows, bool keysCollected);

    // The key elements of the last render, level by level in the order the levels first appear,
    // rows in their order inside a level (empty at first); one whose copy failed is empty.
    const std::vector<platform::ui::ComponentRef<KeyRewardElement>>& GetRewardElements() const {
        return rewardElements_;
    }
    // The level containers of the last render (none for a one-level ladder).
    const std::vector<platform::ui::ComponentRef<KeyMultiEventContainer>>& Containers() const {
        return containers_;
    }

private:
    std::vector<platform::ui::ComponentRef<KeyRewardElement>> rewardElements_;
    std::vector<platform::ui::ComponentRef<KeyMultiEventContainer>> containers_;
};

}  // namespace tobrins::ui::window::events
