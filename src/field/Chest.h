#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/ChestSource.h"
#include "config/ChestRewards.h"
#include "field/Entity.h"
#include "field/IClickableEntity.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

// A chest on the floor until the player opens it.
class Chest : public Entity, public IClickableEntity {
public:
    common::EntityType EntityType() const override { return common::EntityType::Chest; }

    // The chest's id in the chest configuration, saved as "Id" (the entity's own number is "id").
    const std::string& ChestId() const { return chestId_; }
    void SetChestId(std::string chestId) { chestId_ = std::move(chestId); }
    common::ChestSource Source() const { return source_; }
    void SetSource(common::ChestSource source) { source_ = source; }
    // The rolled contents, when they were rolled before the chest came onto the field.
    const std::optional<config::ChestRewards>& Rewards() const { return rewards_; }
    void SetRewards(std::optional<config::ChestRewards> rewards) { rewards_ = std::move(rewards); }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Chest>& type) {
        type.Name("Chest")
            .Tag("Runtime.Entities.Chest, Runtime")
            .Base<Entity>()
            .Field("ChestId", &Chest::chestId_, "Id")
            .Field("Rewards", &Chest::rewards_)
            .Property(
                "Source", [](const Chest& chest) { return static_cast<std::int32_t>(chest.source_); },
                [](Chest& chest, std::int32_t number) {
                    if (number < 0 ||
                        number > static_cast<std::int32_t>(common::ChestSource::RubyPromotion)) {
                        platform::log::Logger::Warning(
                            "Field> {} is no chest source; the chest keeps its own", number);
                        return;
                    }
                    chest.source_ = static_cast<common::ChestSource>(number);
                });
    }

private:
    std::string chestId_;
    common::ChestSource source_ = common::ChestSource::Unknown;
    std::optional<config::ChestRewards> rewards_;
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Chest)
