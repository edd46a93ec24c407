#pragma once

#include <cstdint>
#include <vector>

namespace tobrins::balance {

// The tobrins of the loaded level as the balance counts them: those standing on the field, those
// waiting in barrels and mystery barrels, and how many were bought on the level. The field answers
// them.
class IWorkersOnFieldFacts {
public:
    virtual ~IWorkersOnFieldFacts() = default;

    // The tobrins bought on the loaded level; 0 before the first load.
    virtual std::int32_t BoughtWorkersCount() const = 0;
    // The levels of the tobrins standing on the field, in no particular order.
    virtual std::vector<std::int32_t> WorkerLevels() const = 0;
    // The levels of the tobrins waiting in plain barrels.
    virtual std::vector<std::int32_t> BarrelWorkerLevels() const = 0;
    // The levels of the tobrins waiting in mystery barrels.
    virtual std::vector<std::int32_t> MysteryBarrelWorkerLevels() const = 0;
    // Mystery barrels on the field, whatever they hold.
    virtual std::int32_t MysteryBarrelsCount() const = 0;

protected:
    IWorkersOnFieldFacts() = default;
    IWorkersOnFieldFacts(const IWorkersOnFieldFacts&) = default;
    IWorkersOnFieldFacts& operator=(const IWorkersOnFieldFacts&) = default;
};

}  // namespace tobrins::balance
