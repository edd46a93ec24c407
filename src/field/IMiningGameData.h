#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::field {

// What mining reads of the configs and the player's records, gathered so that the mining rules do
// not depend on how those are stored. The game scene answers it from the mode's configs and
// records and the player's global records.
class IMiningGameData {
public:
    virtual ~IMiningGameData() = default;

    // Parameters.WorkerDamageModifier of the current mode.
    virtual float WorkerDamageModifier() const = 0;
    // The id of the first card of type Wizard in the cards config, if there is one.
    virtual std::optional<std::string> WizardCardId() const = 0;
    // PersistentData.LastVisitTimeUtc of the current mode.
    virtual std::int64_t LastVisitTimeUtc() const = 0;
    // Fires when the level of any bonus that enters the damage changes: every card the player's card
    // container holds when this is called, every rare item and every legendary item of the global
    // resources.
    virtual platform::reactive::Observable<platform::reactive::Unit> BonusLevelChangedStream() const = 0;

protected:
    IMiningGameData() = default;
    IMiningGameData(const IMiningGameData&) = default;
    IMiningGameData& operator=(const IMiningGameData&) = default;
};

}  // namespace tobrins::field
