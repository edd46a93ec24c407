#pragma once

#include <cstdint>
#include <vector>

#include "balance/IWorkersOnFieldFacts.h"

namespace tobrins::field {

class Field;
class LevelStateProvider;

// The balance's view of the tobrins of the loaded level, read from the field and its level state at
// every call.
class WorkersOnFieldFacts final : public balance::IWorkersOnFieldFacts {
public:
    WorkersOnFieldFacts(const Field& field, const LevelStateProvider& levelState);
    WorkersOnFieldFacts(const WorkersOnFieldFacts&) = delete;
    WorkersOnFieldFacts& operator=(const WorkersOnFieldFacts&) = delete;

    std::int32_t BoughtWorkersCount() const override;
    std::vector<std::int32_t> WorkerLevels() const override;
    std::vector<std::int32_t> BarrelWorkerLevels() const override;
    std::vector<std::int32_t> MysteryBarrelWorkerLevels() const override;
    std::int32_t MysteryBarrelsCount() const override;

private:
    const Field& field_;
    const LevelStateProvider& levelState_;
};

}  // namespace tobrins::field
