#pragma once

#include "ui/rewards/IRewardChests.h"

namespace tobrins::meta::chests {
class ChestService;
}

namespace tobrins::ui::rewards {

// Opens reward chests through the scene's chest service, one opening each.
class ChestServiceRewardChests final : public IRewardChests {
public:
    explicit ChestServiceRewardChests(meta::chests::ChestService& chests) : chests_(chests) {}

    platform::task::Task<> GrantChests(const std::string& id, ::tobrins::common::ChestSource source,
                                       const std::optional<config::ChestRewards>& rewards,
                                       std::int32_t count) override;

private:
    meta::chests::ChestService& chests_;
};

}  // namespace tobrins::ui::rewards
