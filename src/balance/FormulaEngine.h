#pragma once

#include <cstdint>
#include <memory>

#include "balance/FormulaEngineBase.h"
#include "balance/FormulaStateVariables.h"
#include "balance/FormulaZoneIndexProvider.h"
#include "balance/FormulaZoneOverride.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::events {
class EventsService;
}

namespace tobrins::balance {

class IShaftWorkFacts;
class IZonesFacts;
class WorkerInfoProvider;

// The game scene's formula engine. Formulas may name, besides their parameters, the variables
// "user", "zone", "shaft", "event", "configs", "workerInfo", "globalData", "globalConfigs" and
// "entity"; the functions "FracBigPow" and "bi"; the referenced type BigIntExtensions (also as
// methods on big integers) and the interpreter's Math. All variables but "counter" are live
// objects of the scene, read at every call of a compiled formula.
class FormulaEngine final : public FormulaEngineBase {
public:
    // stateVariables: the described views over the records and configs, which must outlive the
    // engine; persistent: the mode's progress record, for Level.
    FormulaEngine(const FormulaStateVariables& stateVariables,
                  userdata::IUserDataProxy<userdata::PersistentData>& persistent, const IZonesFacts& zones,
                  const events::EventsService& events, const WorkerInfoProvider& workerInfo);
    ~FormulaEngine() override;

    // While the handle lives (until it is disposed or destroyed) formulas read `zoneIndex` as
    // "entity.ZoneIndex". Handles nest: the last made is the first to go. Never hold one across an
    // await.
    [[nodiscard]] std::unique_ptr<FormulaZoneOverride> OverrideZoneIndex(std::int32_t zoneIndex);

    // For the callers' diagnostics.
    std::int32_t EntityZoneIndex() const { return formulaZoneIndexProvider_.ZoneIndex(); }
    // The player's level in the mode, from 0.
    std::int32_t Level() const;

private:
    void Setup();

    FormulaStateVariables stateVariables_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    const IZonesFacts& zonesService_;
    // Never filled here: the shaft work service registers itself under "shaft" once it exists.
    const IShaftWorkFacts* shaftWorkService_ = nullptr;
    const events::EventsService& eventsService_;
    const WorkerInfoProvider& workerInfoProvider_;
    FormulaZoneIndexProvider formulaZoneIndexProvider_;
};

}  // namespace tobrins::balance
