/*
 * Pays a number of equal chests at once and returns a task for their popups. Which constructor was
 * used decides the path: with opening_ set the view data is collected for one joint show,
 * otherwise chests_ pays and shows chest by chest. A count of zero or less grants nothing and
 * gives a completed task.
 */
#include "ui/rewards/ChestServiceRewardChests.h"

#include <memory>
#include <utility>
#include <vector>

#include "meta/chests/ChestService.h"
#include "ui/rewards/ChestService.h"

namespace tobrins::ui::rewards {

platform::task::Task<> ChestServiceRewardChests::GrantChests(
    const std::string& id, ::tobrins::common::ChestSource source,
    const std::optional<config::ChestRewards>& rewards, std::int32_t count) {
    if (opening_ == nullptr) {
        // This chest service shows each opening as it pays it; nothing is left to show afterwards.
        for (std::int32_t index = 0; index < count; ++index) {
            chests_->AddResourcesAndShowPopup(id, source, rewards);
        }
        return platform::task::Task<>::FromResult();
    }
    auto viewsData = std::make_shared<std::vector<ChestService::ViewData>>();
    for (std::int32_t index = 0; index < count; ++index) {
        viewsData->push_back(opening_->AddResources(id, source, rewards));
    }
    if (viewsData->empty()) {
        return platform::task::Task<>::FromResult();
    }
    // A local copy keeps this object out of the lambda, so the task depends on the chest service
    // alone. The views are moved out of the shared vector, which makes the show good for one run.
    ChestService* opening = opening_;
    return platform::task::Task<>::Deferred(
        [opening, viewsData] { return opening->ShowOpenChestPopupsAsync(std::move(*viewsData)); });
}

}  // namespace tobrins::ui::rewards
