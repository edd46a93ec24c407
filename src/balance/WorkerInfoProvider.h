#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ResourceData.h"

namespace tobrins::config {
struct BuyWorkerConfig;
struct ParametersConfig;
}  // namespace tobrins::config

namespace tobrins::balance {

class CardInfoProvider;
class IWorkersOnFieldFacts;
class IZonesFacts;
class RareItemsInfoProvider;

// The tobrin numbers of the loaded level: price and level of the next bought tobrin, the count on
// the field and its limit. Every one of them is readable in formulas as "workerInfo", so each is
// computed afresh from the level, the configs, the cards, the items and the zones at every read.
class WorkerInfoProvider {
public:
    // buyWorker and parameters: the mode's configs, which a reload fills anew in place; resources:
    // the mode's resource record (the coins held).
    WorkerInfoProvider(const IWorkersOnFieldFacts& workersOnField, const IZonesFacts& zones,
                       const config::BuyWorkerConfig& buyWorker, const config::ParametersConfig& parameters,
                       userdata::IUserDataProxy<userdata::ResourceData>& resources,
                       const RareItemsInfoProvider& rareItems, const CardInfoProvider& cards);
    WorkerInfoProvider(const WorkerInfoProvider&) = delete;
    WorkerInfoProvider& operator=(const WorkerInfoProvider&) = delete;

    // The coins of the next tobrin, at least 1.
    platform::numeric::BigInteger WorkerPrice() const;
    // Tobrins on the field, those waiting in barrels included.
    std::int32_t WorkerCount() const;
    // LevelOfFreeWorker while no tobrin is on the field.
    std::int32_t MaxWorkerLevelOnField() const;
    std::int32_t LevelOfFreeWorker() const;
    std::int32_t MaxNumberOfWorkers() const;
    // One more for every full step of LevelPurchaseCount purchases on this level. A step that is
    // not positive is a broken balance: it is logged once and purchases then never raise the level.
    std::int32_t LevelOfPaidWorker() const;
    bool CanBuyWorker() const;
    bool IsWorkerCountMax() const;
    // The share of the purchases of the current price step already made; 0 without a valid step.
    float WorkerLevelProgress() const;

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

private:
    std::int32_t BoughtWorkersCount() const;
    // LevelPurchaseCount, or 0 (logged once) when the config holds no positive step.
    std::int32_t PurchaseStep() const;
    std::int32_t PurchasedLevelBonus() const;

    const IWorkersOnFieldFacts& workersOnField_;
    const IZonesFacts& zones_;
    const config::BuyWorkerConfig& buyWorker_;
    const config::ParametersConfig& parameters_;
    userdata::IUserDataProxy<userdata::ResourceData>& resources_;
    const RareItemsInfoProvider& rareItems_;
    const CardInfoProvider& cards_;
    mutable bool purchaseStepLogged_ = false;
    mutable bool priceOverflowLogged_ = false;
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::WorkerInfoProvider)
