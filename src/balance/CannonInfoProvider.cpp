/*
 * Computes the free worker's availability and interval, and the time passed since two recorded
 * events. Nothing is cached: each call reads the parameters, records, cards and zones again, so a
 * changed config or level counts at once. The only state of its own is the flag that limits the
 * balance error to one log entry per provider.
 */
#include "balance/CannonInfoProvider.h"

#include <cmath>

#include "balance/CardInfoProvider.h"
#include "balance/IZonesFacts.h"
#include "common/ServerTime.h"
#include "config/ParametersConfig.h"
#include "events/EventsService.h"
#include "platform/log/Logger.h"

namespace tobrins::balance {

namespace {

// Rounds towards positive infinity, so 2.1 gives 3 and -2.1 gives -2. NaN and infinities give 0,
// since converting them to an integer is undefined.
std::int64_t RoundUp(float value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(value)));
}

}  // namespace

CannonInfoProvider::CannonInfoProvider(const config::ParametersConfig& parameters,
                                       userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                       userdata::IUserDataProxy<userdata::MysteryBarrelData>& mysteryBarrel,
                                       const CardInfoProvider& cards, const IZonesFacts& zones)
    : parameters_(parameters),
      persistent_(persistent),
      mysteryBarrel_(mysteryBarrel),
      cards_(cards),
      zones_(zones) {}

bool CannonInfoProvider::IsFreeWorkerAvailable() const {
    if (persistent_.ReadOnly().Level() >= parameters_.FreeWorkerStartLevel) {
        return true;
    }
    // Below the start level only the mode decides, so an event player of any level gets here and
    // receives true.
    return !events::EventsService::IsMainMode();
}

std::int64_t CannonInfoProvider::FreeWorkerSpawnTimeSec() const {
    const std::int64_t rawBase = parameters_.BaseWorkerSpawnTime;
    // A base of 0 or less is replaced by the default before any bonus is taken off.
    const std::int64_t base = rawBase < 1 ? DefaultBaseSpawnTimeSec : rawBase;
    const std::int64_t cardBonus = RoundUp(cards_.CalculateParameter(common::CardType::WorkerSpawnTime));
    const std::int64_t gateBonus = RoundUp(cards_.CalculateParameter(common::CardType::WorkerGateSpawnTime));
    const std::int64_t zoneIndex = zones_.Index();
    const std::int64_t zoneBonus = zones_.FreeWorkerTimeBonus();
    // The gate bonus counts once per zone index, the others once. With base 3600, card bonus 120,
    // gate bonus 30, index 4 and zone bonus 60 the result is 3600 - 120 - 120 - 60 = 3300.
    const std::int64_t time = base - cardBonus - gateBonus * zoneIndex - zoneBonus;
    if (time > 0) {
        return time;
    }
    // The flag is mutable so that this const method can set it. The log shows the configured base,
    // not the default that may have replaced it.
    if (!balanceErrorLogged_) {
        balanceErrorLogged_ = true;
        platform::log::Logger::Error(
            "Balance Error. FreeTobrinBaseSec:{} cardsBonus:{} workerGateSpawnTimeBonusBase:{} "
            "_zones.Index:{} zoneBonusMultiplier:{}",
            rawBase, cardBonus, gateBonus, zoneIndex, zoneBonus);
    }
    return FallbackSpawnTimeSec;
}

std::int64_t CannonInfoProvider::TimeSinceLastFreeWorkerSpawn() const {
    return common::ServerTime::CurrentUtc() - persistent_.ReadOnly().LastFreeWorkerSpawnUtc();
}

std::int64_t CannonInfoProvider::TimeSinceLastMysteryBarrelOpen() const {
    return common::ServerTime::CurrentUtc() -
           mysteryBarrel_.ReadOnly().LastMysteryBarrelOpenUtc();
}

}  // namespace tobrins::balance
