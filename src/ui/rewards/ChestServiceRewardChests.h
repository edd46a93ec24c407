#pragma once

#include "meta/rewards/IRewardChests.h"

namespace tobrins::meta::chests {
class ChestService;
}

namespace tobrins::ui::rewards {

class ChestService;

// Opens reward chests through the scene's chest service: each chest granted at once, their opening
// popups shown together, one after another, when the task is awaited.
class ChestServiceRewardChests final : public meta::rewards::IRewardChests {
public:
    explicit ChestServiceRewardChests(ChestService& chests) : opening_(&chests), chests_(nullptr) {}
    // A chest service that only pays and shows each chest by itself (the field's view of it).
    explicit ChestServiceRewardChests(meta::chests::ChestService& chests) : chests_(&chests) {}

    platform::task::Task<> GrantChests(const std::string& id, ::tobrins::common::ChestSource source,
                                       const std::optional<config::ChestRewards>& rewards,
                                       std::int32_t count) override;

private:
    ChestService* opening_ = nullptr;
    meta::chests::ChestService* chests_ = nullptr;
};

}  // namespace tobrins::ui::rewards
