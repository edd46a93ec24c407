#pragma once

#include <cstdint>

namespace tobrins::balance {

// Puts a tobrin the balance hands out (a wheel prize) on the field, in a barrel. The field's barrel
// spawner does it.
class IWorkerBarrelSpawner {
public:
    virtual ~IWorkerBarrelSpawner() = default;

    // A barrel holding a new tobrin of `level`; false when no cell is free.
    virtual bool TrySpawnWorkerBarrel(std::int32_t level) = 0;

protected:
    IWorkerBarrelSpawner() = default;
    IWorkerBarrelSpawner(const IWorkerBarrelSpawner&) = default;
    IWorkerBarrelSpawner& operator=(const IWorkerBarrelSpawner&) = default;
};

}  // namespace tobrins::balance
