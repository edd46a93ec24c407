/*
 * Wraps one field entity, the reward, in another and exposes the three fields to reflection by
 * name. The spawner fills the entity, barrel kind and reward kind through the setters before the
 * barrel joins the field; nothing here checks that they agree.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <memory>
#include <utility>

#include "balance/MysteryBarrelType.h"
#include "config/UniversalRewardType.h"
#include "field/Entity.h"
#include "field/IClickableEntity.h"

namespace tobrins::field {

// A barrel whose reward is drawn when it arrives and shown only when it is opened.
class MysteryBarrel : public field::Entity, public IClickableEntity {
public:
    common::EntityType EntityType() const override { return common::EntityType::MysteryBarrel; }

    // The reward released when it is opened.
    const std::shared_ptr<field::Entity>& Entity() const { return entity_; }
    // Leaves the reward kind as it was, so code that swaps the entity must also call
    // SetRewardType.
    void SetEntity(std::shared_ptr<field::Entity> entity) { entity_ = std::move(entity); }
    balance::MysteryBarrelType Type() const { return type_; }
    void SetType(balance::MysteryBarrelType type) { type_ = type; }
    config::UniversalRewardType RewardType() const { return rewardType_; }
    void SetRewardType(config::UniversalRewardType rewardType) { rewardType_ = rewardType; }

    // As a template, the body is instantiated only where it is called.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MysteryBarrel>& type) {
        type.Name("MysteryBarrel")
            .Tag("Runtime.Entities.MysteryBarrel, Runtime")
            .Base<field::Entity>()
            .Field("Entity", &MysteryBarrel::entity_)
            .Field("Type", &MysteryBarrel::type_)
            .Field("RewardType", &MysteryBarrel::rewardType_);
    }

private:
    std::shared_ptr<field::Entity> entity_;
    balance::MysteryBarrelType type_ = balance::MysteryBarrelType::Undefined;
    // A barrel that has not been filled yet reports Gem although its entity is null.
    config::UniversalRewardType rewardType_ = config::UniversalRewardType::Gem;
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::MysteryBarrel)
