#include "balance/CannonInfoProvider.h"

#include <cmath>

#include "balance/CardInfoProvider.h"
#include "common/ServerTime.h"
#include "config/SpecificConfigContainer.h"
#include "events/EventsService.h"
#include "field/ZonesService.h"
#include "platform/log/Logger.h"
#include "userdata/UserDataContainer.h"

namespace tobrins::balance {

namespace {

std::int64_t RoundUp(float value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(value)));
}

}  // namespace

CannonInfoProvider::CannonInfoProvider(const config::SpecificConfigContainer& configs,
                                       userdata::UserDataContainer& userData, const CardInfoProvider& cards,
                                       const field::ZonesService& zones)
    : configs_(configs), userData_(userData), cards_(cards), zones_(zones) {}

bool CannonInfoProvider::IsFreeWorkerAvailable() const {
    if (userData_.Persistent().ReadOnly().Level() >= configs_.Parameters.FreeWorkerStartLevel) {
        return true;
    }
    return !events::EventsService::IsMainMode();
}

std::int64_t CannonInfoProvider::FreeWorkerSpawnTimeSec() const {
    const std::int64_t rawBase = configs_.Parameters.BaseWorkerSpawnTime;
    const std::int64_t base = rawBase < 1 ? DefaultBaseSpawnTimeSec : rawBase;
    const std::int64_t cardBonus = RoundUp(cards_.CalculateParameter(common::CardType::WorkerSpawnTime));
    const std::int64_t gateBonus = RoundUp(cards_.CalculateParameter(common::CardType::WorkerGateSpawnTime));
    const std::int64_t zoneIndex = zones_.Index();
    const std::int64_t zoneBonus = zones_.FreeWorkerTimeBonus();
    const std::int64_t time = base - cardBonus - gateBonus * zoneIndex - zoneBonus;
    if (time > 0) {
        return time;
    }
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
    return common::ServerTime::CurrentUtc() - userData_.Persistent().ReadOnly().LastFreeWorkerSpawnUtc();
}

std::int64_t CannonInfoProvider::TimeSinceLastMysteryBarrelOpen() const {
    return common::ServerTime::CurrentUtc() -
           userData_.MysteryBarrelData().ReadOnly().LastMysteryBarrelOpenUtc();
}

}  // namespace tobrins::balance
