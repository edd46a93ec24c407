/*
 * Holds the state of one tobrin and tells listeners when it starts or stops mining or being
 * boosted. The flags are set from outside, the boost by WizardBoostService; the class itself
 * decides nothing about them. Setters of the two flags with events store first and raise after,
 * and Describe exposes the merge flag and the direction to reflection.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "balance/IWorkerFacts.h"
#include "common/Direction.h"
#include "field/IDraggableEntity.h"
#include "field/IMergeableEntity.h"
#include "field/IMiningEntity.h"
#include "field/LevelEntity.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

// The tobrin: the worker the player drags, merges and sets to mine.
class Worker : public LevelEntity,
               public IDraggableEntity,
               public IMiningEntity,
               public IMergeableEntity,
               public balance::IWorkerFacts {
public:
    common::EntityType EntityType() const override { return common::EntityType::Worker; }

    // Both raised only when the value changes.
    platform::reactive::Event<Worker&>& IsMiningChanged() { return isMiningChanged_; }
    platform::reactive::Event<Worker&>& IsBoostedByWizardChanged() { return isBoostedByWizardChanged_; }

    // Bound to a mining target.
    bool IsMining() const override { return isMining_; }
    void SetIsMining(bool isMining) {
        // Setting the same value again ends here, so a listener that repeats the call from inside
        // the event does not start an endless round.
        if (isMining_ == isMining) {
            return;
        }
        isMining_ = isMining;
        isMiningChanged_.Invoke(*this);
    }
    // Inside the wizard's boost area.
    bool IsBoostedByWizard() const override { return isBoostedByWizard_; }
    void SetIsBoostedByWizard(bool isBoostedByWizard) {
        if (isBoostedByWizard_ == isBoostedByWizard) {
            return;
        }
        // Stored before the event, so listeners that ask the tobrin read the new value.
        isBoostedByWizard_ = isBoostedByWizard;
        isBoostedByWizardChanged_.Invoke(*this);
    }
    // The side on which the tobrin mines.
    common::Direction Direction() const { return direction_; }
    // Raises no event, unlike the two flags above; whoever shows the direction has to read it.
    void SetDirection(common::Direction direction) { direction_ = direction; }
    bool IsDeletedAfterMerge() const override { return isDeletedAfterMerge_; }
    void SetIsDeletedAfterMerge(bool isDeletedAfterMerge) override {
        isDeletedAfterMerge_ = isDeletedAfterMerge;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Worker>& type) {
        // Mining and boost are left out of the description. The boost is worked out again from the
        // positions at each level load.
        type.Name("Worker")
            .Tag("Runtime.Entities.Worker, Runtime")
            .Base<LevelEntity>()
            .Field("IsDeletedAfterMerge", &Worker::isDeletedAfterMerge_)
            .Property(
                "Direction",
                [](const Worker& worker) { return static_cast<std::int32_t>(worker.direction_); },
                [](Worker& worker, std::int32_t number) {
                    // Views turn a direction into a step and fail on numbers they do not know.
                    if (number < 0 || number > static_cast<std::int32_t>(common::Direction::Undefined)) {
                        platform::log::Logger::Warning("Field> {} is no direction; the tobrin keeps its own",
                                                       number);
                        // The tobrin stays as it was: for -1 a new one still faces Up. The number
                        // of Undefined itself is accepted, being the upper bound of the check.
                        return;
                    }
                    worker.direction_ = static_cast<common::Direction>(number);
                });
    }

private:
    bool isMining_ = false;
    bool isBoostedByWizard_ = false;
    common::Direction direction_ = common::Direction::Up;
    bool isDeletedAfterMerge_ = false;
    platform::reactive::Event<Worker&> isMiningChanged_;
    platform::reactive::Event<Worker&> isBoostedByWizardChanged_;
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Worker)
