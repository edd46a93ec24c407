/*
 * Makes what filled rock leaves behind, from rewards the balance settles. For an entity, a fresh
 * collector is handed to the balance, which asks it for entities while it settles the reward; the
 * reward's kind then picks one of them, and the amount or the chest contents are put in. Nothing
 * is kept between calls except the two references.
 */
#include "field/RewardFromRockFiller.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "balance/IRockRewardEntities.h"
#include "balance/RewardFromRockInfoProvider.h"
#include "balance/RockReward.h"
#include "common/ChestSource.h"
#include "config/EnumName.h"
#include "field/Chest.h"
#include "field/Coin.h"
#include "field/Crown.h"
#include "field/Crystal.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "field/Key.h"
#include "field/ResourceSource.h"
#include "meta/chests/IChestContentInfo.h"

namespace tobrins::field {

namespace {

using common::EntityType;

// Throws for a kind outside the list instead of returning null, so the collector holds no null
// pointer and Of can read each entry unchecked.
std::shared_ptr<Entity> NewEntity(EntityType kind) {
    switch (kind) {
        case EntityType::Coin:
            return std::make_shared<Coin>();
        case EntityType::Elixir:
            return std::make_shared<Elixir>();
        case EntityType::Gem:
            return std::make_shared<Gem>();
        case EntityType::Crystal:
            return std::make_shared<Crystal>();
        case EntityType::Key:
            return std::make_shared<Key>();
        case EntityType::Crown:
            return std::make_shared<Crown>();
        case EntityType::Chest:
            return std::make_shared<Chest>();
        default:
            throw std::out_of_range("no rock reward lies on the field as " + config::EnumName::Of(kind));
    }
}

// The entities the balance asked for while it settled one reward, in the order it asked.
class MadeEntities final : public balance::IRockRewardEntities {
public:
    // The entity is built during the balance's own call, so an unsupported kind throws through the
    // balance.
    void Make(EntityType kind) override { made_.push_back(NewEntity(kind)); }

    // The one made for the reward's kind.
    std::shared_ptr<Entity> Of(EntityType kind) const {
        // The first match wins if the balance asked twice for a kind. After requests for a coin
        // and a gem, a gem reward returns the second entry; entities not picked go away with the
        // collector.
        for (const std::shared_ptr<Entity>& entity : made_) {
            if (entity->EntityType() == kind) {
                return entity;
            }
        }
        throw std::logic_error("RewardFromRockFill> no entity was made for the reward " +
                               config::EnumName::Of(kind));
    }

private:
    std::vector<std::shared_ptr<Entity>> made_;
};

void PutAmount(Resource& resource, const balance::RockReward& reward, ResourceSource crownSource) {
    // Without an amount the resource keeps its initial value, and a crown also gets no source.
    if (!reward.Amount.has_value()) {
        return;
    }
    resource.SetValue(*reward.Amount);
    if (auto* crown = dynamic_cast<Crown*>(&resource)) {
        crown->SetSource(crownSource);
    }
}

}  // namespace

RewardFromRockFiller::RewardFromRockFiller(balance::RewardFromRockInfoProvider& rewards,
                                           meta::chests::IChestContentInfo& chestContents)
    : rewards_(rewards), chestContents_(chestContents) {}

std::shared_ptr<Resource> RewardFromRockFiller::GetConcreteEntity(const ResourceInRock& resourceInRock) {
    MadeEntities made;
    const balance::RockReward reward =
        rewards_.GetConcreteReward(resourceInRock.EntityType(), resourceInRock.GridPosition().y, made);
    // The cast gives null for a made entity that is no Resource, which ends in the throw below;
    // the caller therefore gets a filled-in resource or an exception, never null.
    auto resource = std::dynamic_pointer_cast<Resource>(made.Of(reward.Kind));
    if (resource == nullptr) {
        throw std::logic_error("RewardFromRockFill> an in-rock item holds a " +
                               config::EnumName::Of(reward.Kind));
    }
    PutAmount(*resource, reward, ResourceSource::ResourceInRock);
    return resource;
}

// Only the id is settled here, from the rock's visual type; no entity is made.
std::string RewardFromRockFiller::GetChestId(const ChestInRock& chestInRock) {
    return rewards_.GetChestId(chestInRock.VisualType());
}

std::shared_ptr<Entity> RewardFromRockFiller::GetRandomEntity(const Rock& rock, std::int64_t fillTime) {
    MadeEntities made;
    const std::optional<balance::RockReward> reward =
        rewards_.GetRandomReward(balance::RockFacts{rock.Level(), rock.GridPosition().y}, fillTime, made);
    // No reward is a normal outcome of the draw, so callers must expect null.
    if (!reward.has_value()) {
        return nullptr;
    }
    std::shared_ptr<Entity> entity = made.Of(reward->Kind);
    // A chest takes its id, source and contents from here and ignores the reward's amount. The
    // contents are fetched for the same id the chest stores, so the two agree before the caller
    // sees it.
    if (auto* chest = dynamic_cast<Chest*>(entity.get())) {
        chest->SetChestId(reward->ChestId);
        chest->SetSource(common::ChestSource::Rock);
        chest->SetRewards(chestContents_.GetRewards(reward->ChestId));
    } else if (auto* resource = dynamic_cast<Resource*>(entity.get())) {
        PutAmount(*resource, *reward, ResourceSource::Rock);
    }
    return entity;
}

}  // namespace tobrins::field
