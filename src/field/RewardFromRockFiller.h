#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "field/ChestInRock.h"
#include "field/Entity.h"
#include "field/IConcreteRewardFromRockFillProvider.h"
#include "field/IRandomRewardFromRockFillProvider.h"
#include "field/Resource.h"
#include "field/ResourceInRock.h"
#include "field/Rock.h"

namespace tobrins::balance {
class RewardFromRockInfoProvider;
}
namespace tobrins::meta::chests {
class IChestContentInfo;
}

namespace tobrins::field {

// The entities that filled rock turns into: the balance settles what each reward is and holds, this
// makes the entity when the balance says and puts the reward in it. A crown the balance values
// comes from the rock it was in; a chest drawn from plain rock gets its contents rolled.
class RewardFromRockFiller final : public IConcreteRewardFromRockFillProvider,
                                   public IRandomRewardFromRockFillProvider {
public:
    RewardFromRockFiller(balance::RewardFromRockInfoProvider& rewards,
                         meta::chests::IChestContentInfo& chestContents);
    RewardFromRockFiller(const RewardFromRockFiller&) = delete;
    RewardFromRockFiller& operator=(const RewardFromRockFiller&) = delete;

    std::shared_ptr<Resource> GetConcreteEntity(const ResourceInRock& resourceInRock) override;
    std::string GetChestId(const ChestInRock& chestInRock) override;
    std::shared_ptr<Entity> GetRandomEntity(const Rock& rock, std::int64_t fillTime) override;

private:
    balance::RewardFromRockInfoProvider& rewards_;
    meta::chests::IChestContentInfo& chestContents_;
};

}  // namespace tobrins::field
