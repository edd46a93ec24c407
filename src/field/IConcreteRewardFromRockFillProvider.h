#pragma once

#include <memory>
#include <string>

#include "field/ChestInRock.h"
#include "field/Resource.h"
#include "field/ResourceInRock.h"

namespace tobrins::field {

// What a filled in-rock item holds, from the balance.
class IConcreteRewardFromRockFillProvider {
public:
    virtual ~IConcreteRewardFromRockFillProvider() = default;

    // A new resource entity of the matching kind with its configured amount; none, or an error, for
    // a kind the balance does not know.
    virtual std::shared_ptr<Resource> GetConcreteEntity(const ResourceInRock& resourceInRock) = 0;
    // A random chest id of those configured for the chest's visual kind at the current level.
    virtual std::string GetChestId(const ChestInRock& chestInRock) = 0;

protected:
    IConcreteRewardFromRockFillProvider() = default;
    IConcreteRewardFromRockFillProvider(const IConcreteRewardFromRockFillProvider&) = default;
    IConcreteRewardFromRockFillProvider& operator=(const IConcreteRewardFromRockFillProvider&) = default;
};

}  // namespace tobrins::field
