#pragma once

#include <memory>
#include <vector>

#include "ui/popup/eventrewards/IRewardStage.h"
#include "ui/popup/rewards/RewardItem.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::popup::eventrewards {

// A page of plain rewards (currencies, cards, scrolls, no-ads), shown one after another.
class RewardStage final : public IRewardStage {
public:
    RewardStage() = default;
    RewardStage(std::vector<rewards::RewardItem> items,
                std::vector<std::shared_ptr<platform::engine::GameObject>> objects)
        : Items(std::move(items)), Objects(std::move(objects)) {}

    // What each paid reward shows, in payout order.
    std::vector<rewards::RewardItem> Items;
    // The hidden views made from Items in the scene, which the popup reveals; empty where no
    // scene is at hand (a view that could not be made was logged by its creator).
    std::vector<std::shared_ptr<platform::engine::GameObject>> Objects;
};

}  // namespace tobrins::ui::popup::eventrewards
