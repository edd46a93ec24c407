#pragma once

#include <cstdint>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::balance {

// The tobrin numbers of the loaded level: price and level of the next bought tobrin, the count on
// the field and its limit. Every one of them is readable in formulas as "workerInfo".
//
// Declared here with the numbers formulas read; how they are computed from the configs, cards,
// items and zones comes with the tobrin balance.
class WorkerInfoProvider {
public:
    virtual ~WorkerInfoProvider() = default;

    // The coins of the next tobrin, at least 1.
    virtual platform::numeric::BigInteger WorkerPrice() const = 0;
    // Tobrins on the field, those waiting in barrels included.
    virtual std::int32_t WorkerCount() const = 0;
    virtual std::int32_t MaxWorkerLevelOnField() const = 0;
    virtual std::int32_t LevelOfFreeWorker() const = 0;
    virtual std::int32_t MaxNumberOfWorkers() const = 0;
    virtual std::int32_t LevelOfPaidWorker() const = 0;
    virtual bool CanBuyWorker() const = 0;
    virtual bool IsWorkerCountMax() const = 0;
    // The share of the purchases of the current price step already made.
    virtual float WorkerLevelProgress() const = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WorkerInfoProvider>& type) {
        using W = WorkerInfoProvider;
        type.Name("WorkerInfoProvider")
            .AllFormulaReadable()
            .Property("WorkerPrice", [](const W& workers) { return workers.WorkerPrice(); })
            .Property("WorkerCount", [](const W& workers) { return workers.WorkerCount(); })
            .Property("MaxWorkerLevelOnField",
                      [](const W& workers) { return workers.MaxWorkerLevelOnField(); })
            .Property("LevelOfFreeWorker", [](const W& workers) { return workers.LevelOfFreeWorker(); })
            .Property("MaxNumberOfWorkers", [](const W& workers) { return workers.MaxNumberOfWorkers(); })
            .Property("LevelOfPaidWorker", [](const W& workers) { return workers.LevelOfPaidWorker(); })
            .Property("CanBuyWorker", [](const W& workers) { return workers.CanBuyWorker(); })
            .Property("IsWorkerCountMax", [](const W& workers) { return workers.IsWorkerCountMax(); })
            .Property("WorkerLevelProgress", [](const W& workers) { return workers.WorkerLevelProgress(); });
    }

protected:
    WorkerInfoProvider() = default;
    WorkerInfoProvider(const WorkerInfoProvider&) = default;
    WorkerInfoProvider& operator=(const WorkerInfoProvider&) = default;
};

}  // namespace tobrins::balance
