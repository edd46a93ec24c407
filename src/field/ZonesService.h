#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "balance/IZonesFacts.h"
#include "common/IInitializable.h"
#include "common/Int2.h"
#include "field/LevelData.h"
#include "field/ZoneData.h"
#include "field/ZoneInfo.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::balance {
class CardInfoProvider;
}
namespace tobrins::field {

struct ZonesConfig;

class Entity;
class EntityStateChanged;
class Field;
class Gate;

// The zones of the loaded level between its gates, and the level-wide bonuses of the topmost open
// zone. Its Index (the topmost open zone's number) is what formulas read as "entity.ZoneIndex"
// while no entity's zone overrides it; the service itself, as the balance's zone facts, is the
// formula variable "zone".
//
// Zones are never saved: each level load rebuilds them from the gates still on the field, since an
// opened gate leaves the field and no longer divides the level. Until the first build, and again
// after an unload, the default zone (open, every row, no bonuses) stands alone.
//
// The level-wide values are virtual so that a feature's tests can stand in their own numbers; such
// a stand-in is made with the protected constructor and has no collaborators, so it must not be
// asked for anything that needs them (that throws std::logic_error).
class ZonesService : public balance::IZonesFacts,
                     public common::IInitializable<>,
                     public platform::reactive::IDisposable {
public:
    // zonesConfig: the mode's zones per level. persistent, level: the mode's records (the player's
    // level; the gate rows the level started with).
    ZonesService(Field& field, const balance::CardInfoProvider& cards, EntityStateChanged& entityStateChanged,
                 const field::ZonesConfig& zonesConfig,
                 userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                 userdata::IUserDataProxy<LevelData>& level);
    ~ZonesService() override;
    ZonesService(const ZonesService&) = delete;
    ZonesService& operator=(const ZonesService&) = delete;

    // Opens the zone of a gate announced as activated; a gate announced filled while still closed
    // makes GateFilled publish.
    void Initialize() override;
    void Dispose() override;

    // Builds the zones from the gates now on the field: the top zone first, only the bottom one
    // open, numbers counting down from the level's zone count - 1 at the top. A gate saved
    // activated (its zone paid for) is taken off the field first and closes nothing.
    void LevelLoaded();
    void LevelUnloaded();
    void ResetToDefault();
    // The open zone with the highest Start (the later in list order among equal starts).
    void RefreshTopmostZone();
    // Opens the zone that begins at the gate's row, removes the gate and announces the zone.
    void OnGateActivated(const std::shared_ptr<Gate>& gate);

    // From the top zone down; the default zone alone while no level is built.
    const std::vector<ZoneData>& Zones() const { return zones_; }
    // The current value of TopmostZone.
    const ZoneData& CurrentTopmostZone() const { return topmostZone_.Value(); }

    // The first zone in list order holding the cell's row.
    std::optional<ZoneData> GetZone(common::Int2 cell) const;
    std::optional<ZoneData> GetZone(std::int32_t zoneNumber) const;
    // The lowest closed zone, the one a gate activation opens next; none once all are open.
    std::optional<ZoneData> GetNextZone() const;

    // The number of zones configured for the level number (player level + 1); 0, logged, when the
    // level has none.
    std::int32_t GetZonesCount(std::int32_t levelNumber) const;
    // The configured bonuses of one zone; empty ones, logged with what is configured, when missing.
    ZoneInfo GetZoneConfig(std::int32_t levelNumber, std::int32_t zoneId) const;
    // The zone's shaft bonus raised by the shaft-gate card once per zone number; 1 for no zone.
    float GetZoneShaftBonus(const std::optional<ZoneData>& zone) const;
    // The zone's tobrin price divisor rounded up, at least 1; 1 for no zone.
    platform::numeric::BigInteger GetZoneWorkerDiscount(const std::optional<ZoneData>& zone) const;

    std::int32_t Index() const override;
    float ShaftBonus() const override;
    platform::numeric::BigInteger BuyWorkerDiscount() const override;
    std::int32_t FreeWorkerTimeBonus() const override;
    std::int32_t WorkerLimitBonus() const override;
    float MysteryBarrelGoldBonus() const override;
    float RockGoldBonus() const override;
    float ShaftSpeedBonus() const override;
    float CriticalHitChanceBonus() const override;
    float CriticalHitDamageBonus() const override;

    std::int32_t ZoneIndexAtRow(std::int32_t row) const override;
    // The zone of the entity's anchor row.
    virtual std::int32_t GetEntityZoneIndex(const Entity& entity) const;

    // The topmost open zone: its current value at subscription, then each change. A rebuild always
    // announces its topmost zone, even one equal to the last.
    virtual platform::reactive::Observable<ZoneData> TopmostZone() const { return topmostZone_; }
    // The zone a gate activation has just unlocked, after its IsUnlocked is set, the topmost zone
    // refreshed and the gate removed.
    virtual platform::reactive::Observable<ZoneData> ZoneUnlocked() const { return zoneUnlocked_; }
    // A gate not yet open reported a change while filled.
    platform::reactive::Observable<platform::reactive::Unit> GateFilled() const { return gateFilled_; }
    // The zones of a level have been built.
    platform::reactive::Observable<platform::reactive::Unit> ZoneDataFilledStream() const {
        return zoneDataFilled_;
    }

protected:
    // A stand-in without collaborators: the default zone only, and no subscriptions.
    ZonesService();

private:
    Field& TheField() const;
    const balance::CardInfoProvider& Cards() const;
    EntityStateChanged& StateChanged() const;
    const field::ZonesConfig& ZonesConfig() const;
    userdata::IUserDataProxy<userdata::PersistentData>& Persistent() const;
    userdata::IUserDataProxy<LevelData>& Level() const;
    ZoneData FindTopmostZone() const;
    void RefreshTopmostZoneForced();
    void SetTopmostZone(ZoneData zone, bool forceNotify);

    Field* field_ = nullptr;
    const balance::CardInfoProvider* cards_ = nullptr;
    EntityStateChanged* entityStateChanged_ = nullptr;
    const field::ZonesConfig* zonesConfig_ = nullptr;
    userdata::IUserDataProxy<userdata::PersistentData>* persistent_ = nullptr;
    userdata::IUserDataProxy<LevelData>* level_ = nullptr;

    std::vector<ZoneData> zones_;
    platform::reactive::ReactiveProperty<ZoneData> topmostZone_{ZoneData::Default()};
    platform::reactive::Subject<ZoneData> zoneUnlocked_;
    platform::reactive::Subject<platform::reactive::Unit> gateFilled_;
    platform::reactive::Subject<platform::reactive::Unit> zoneDataFilled_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::field
