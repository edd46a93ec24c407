#include "ui/rewards/ChestServiceRewardChests.h"

#include "meta/chests/ChestService.h"

namespace tobrins::ui::rewards {

platform::task::Task<> ChestServiceRewardChests::GrantChests(
    const std::string& id, ::tobrins::common::ChestSource source,
    const std::optional<config::ChestRewards>& rewards, std::int32_t count) {
    // The chest service shows each opening as it pays it; nothing is left to show afterwards.
    for (std::int32_t index = 0; index < count; ++index) {
        chests_.AddResourcesAndShowPopup(id, source, rewards);
    }
    return platform::task::Task<>::FromResult();
}

}  // namespace tobrins::ui::rewards
