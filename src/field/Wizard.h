#pragma once

#include "platform/reflect/ExternType.h"

#include <memory>
#include <utility>
#include <vector>

#include "field/IDraggableEntity.h"
#include "field/LevelEntity.h"

namespace tobrins::field {

// Entity headers never include each other's: the list of entity classes at their end needs every
// class complete.
class Worker;

// Boosts the tobrins around it.
class Wizard : public LevelEntity, public IDraggableEntity {
public:
    common::EntityType EntityType() const override { return common::EntityType::Wizard; }

    // Called after every assignment of the boosted tobrins.
    platform::reactive::Event<Wizard&>& BoostedWorkersChanged() { return boostedWorkersChanged_; }
    const std::vector<std::shared_ptr<Worker>>& BoostedWorkers() const { return boostedWorkers_; }
    void SetBoostedWorkers(std::vector<std::shared_ptr<Worker>> workers) {
        boostedWorkers_ = std::move(workers);
        boostedWorkersChanged_.Invoke(*this);
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Wizard>& type) {
        type.Name("Wizard").Tag("Runtime.Entities.Wizard, Runtime").Base<LevelEntity>();
    }

private:
    std::vector<std::shared_ptr<Worker>> boostedWorkers_;
    platform::reactive::Event<Wizard&> boostedWorkersChanged_;
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Wizard)
