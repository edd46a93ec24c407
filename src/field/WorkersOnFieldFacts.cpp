/*
 * Answers the balance's questions by walking the field's entities and the level state, keeping no
 * copy, so each answer fits the moment of the call. Lists carry one entry per tobrin, duplicates
 * included: two tobrins of level 3 give 3, 3.
 */
#include "field/WorkersOnFieldFacts.h"

#include <memory>

#include "field/Barrel.h"
#include "field/Field.h"
#include "field/LevelState.h"
#include "field/LevelStateProvider.h"
#include "field/MysteryBarrel.h"
#include "field/Worker.h"

namespace tobrins::field {

namespace {

// The levels of the tobrins that barrels of one kind hold; other contents are left out.
template <typename BarrelKind>
std::vector<std::int32_t> HeldWorkerLevels(const Field& field) {
    std::vector<std::int32_t> levels;
    for (const auto& barrel : field.GetAll<BarrelKind>()) {
        if (barrel == nullptr) {
            continue;
        }
        // The cast gives null both for an empty barrel and for one with other contents, so neither
        // adds a level.
        if (const auto* worker = dynamic_cast<const Worker*>(barrel->Entity().get())) {
            levels.push_back(worker->Level());
        }
    }
    return levels;
}

}  // namespace

WorkersOnFieldFacts::WorkersOnFieldFacts(const Field& field, const LevelStateProvider& levelState)
    : field_(field), levelState_(levelState) {}

std::int32_t WorkersOnFieldFacts::BoughtWorkersCount() const {
    const auto& state = levelState_.LevelState();
    // Without a level state nothing counts as bought.
    return state != nullptr ? state->BoughtWorkersCount : 0;
}

std::vector<std::int32_t> WorkersOnFieldFacts::WorkerLevels() const {
    std::vector<std::int32_t> levels;
    for (const auto& worker : field_.GetAll<Worker>()) {
        if (worker != nullptr) {
            levels.push_back(worker->Level());
        }
    }
    return levels;
}

std::vector<std::int32_t> WorkersOnFieldFacts::BarrelWorkerLevels() const {
    return HeldWorkerLevels<Barrel>(field_);
}

std::vector<std::int32_t> WorkersOnFieldFacts::MysteryBarrelWorkerLevels() const {
    return HeldWorkerLevels<MysteryBarrel>(field_);
}

std::int32_t WorkersOnFieldFacts::MysteryBarrelsCount() const {
    // Counts the barrels whatever they hold: three mystery barrels of which one holds a level 4
    // tobrin give 3 here, but a single 4 in MysteryBarrelWorkerLevels.
    return static_cast<std::int32_t>(field_.GetAll<MysteryBarrel>().size());
}

}  // namespace tobrins::field
