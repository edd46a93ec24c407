/*
 * Splits a level's rows into zones at its gates and serves the bonuses of the highest open one.
 * LevelLoaded rebuilds the zone list from the field and the config; after that an activated gate,
 * heard through the entity change stream, opens its zone, refreshes the topmost zone and leaves
 * the field. The bonus getters read the cached topmost zone, so whatever changes zones_ must
 * refresh that cache before it tells subscribers. Initialize has to run for gate changes to be
 * heard at all.
 */
#include "field/ZonesService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "balance/CardInfoProvider.h"
#include "common/CardType.h"
#include "common/ServerTime.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/LevelData.h"
#include "field/ZonesConfig.h"
#include "platform/log/Logger.h"
#include "userdata/PersistentData.h"

namespace tobrins::field {

namespace {

const platform::log::FeatureLog& ZonesServiceLog() {
    static const platform::log::FeatureLog log("Zones");
    return log;
}

// Lists the keys in the map's own order for a log line, for example "[1, 2, 3]".
template <typename Map>
std::string KeysText(const Map& map) {
    std::vector<std::int32_t> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return "[" + fmt::format("{}", fmt::join(keys, ", ")) + "]";
}

// Turns a null collaborator into std::logic_error. The default constructor leaves the pointers
// null, so the accessors below go through here instead of dereferencing them directly.
template <typename T>
T& Required(T* collaborator, const char* what) {
    if (collaborator == nullptr) {
        throw std::logic_error(std::string("ZonesService: a stand-in without collaborators was asked for ") +
                               what);
    }
    return *collaborator;
}

}  // namespace

ZonesService::ZonesService(Field& field, const balance::CardInfoProvider& cards,
                           EntityStateChanged& entityStateChanged, const field::ZonesConfig& zonesConfig,
                           userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                           userdata::IUserDataProxy<LevelData>& level)
    : field_(&field),
      cards_(&cards),
      entityStateChanged_(&entityStateChanged),
      zonesConfig_(&zonesConfig),
      persistent_(&persistent),
      level_(&level) {
    ResetToDefault();
}

ZonesService::ZonesService() {
    ResetToDefault();
}

ZonesService::~ZonesService() {
    // The subscribed lambdas hold a bare this, so they must not outlive the service.
    disposables_.Dispose();
}

Field& ZonesService::TheField() const {
    return Required(field_, "the field");
}

const balance::CardInfoProvider& ZonesService::Cards() const {
    return Required(cards_, "the cards");
}

EntityStateChanged& ZonesService::StateChanged() const {
    return Required(entityStateChanged_, "the entity changes");
}

const field::ZonesConfig& ZonesService::ZonesConfig() const {
    return Required(zonesConfig_, "the configs");
}

userdata::IUserDataProxy<userdata::PersistentData>& ZonesService::Persistent() const {
    return Required(persistent_, "the user data");
}

userdata::IUserDataProxy<LevelData>& ZonesService::Level() const {
    return Required(level_, "the user data");
}

// Each call adds another pair of subscriptions, so call it once per Dispose; a second pair would
// publish GateFilled twice for one change.
void ZonesService::Initialize() {
    if (entityStateChanged_ == nullptr) {
        return;
    }
    disposables_.Add(
        StateChanged().EntityChangeStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
            // A shared pointer, because OnGateActivated goes on using the gate while it takes it
            // off the field.
            auto gate = std::dynamic_pointer_cast<Gate>(entity);
            if (gate != nullptr && gate->IsActivated()) {
                OnGateActivated(gate);
            }
        }));
    disposables_.Add(
        StateChanged().EntityChangeStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
            const auto* gate = dynamic_cast<const Gate*>(entity.get());
            // Excluding activated gates keeps the two subscriptions apart: one change either opens
            // a zone or reports a filled gate, never both.
            if (gate != nullptr && gate->IsFilled() && !gate->IsActivated()) {
                gateFilled_.OnNext(platform::reactive::Unit{});
            }
        }));
}

void ZonesService::Dispose() {
    disposables_.Clear();
}

// Example: the saved level is 3, level 4 configures three zones, gates stand on rows 10 and 20,
// and the grid is 30 high. The sorted rows are 0, 10, 20, 30, which gives zone 2 on rows 20-29,
// zone 1 on 10-19 and zone 0 on 0-9, the only open one.
void ZonesService::LevelLoaded() {
    const std::int32_t level = Persistent().ReadOnly().Level();
    Field& field = TheField();
    // A gate saved open is one whose zone was paid for while the scene went before the field heard
    // of it: it closes nothing, and it goes now, unannounced, as it would have gone then.
    std::vector<std::shared_ptr<Gate>> opened;
    // Collected first and removed in a second loop, so no gate is removed during the walk over
    // them.
    for (const auto& gate : field.GetAll<Gate>()) {
        if (gate->IsActivated()) {
            opened.push_back(gate);
        }
    }
    for (const auto& gate : opened) {
        ZonesServiceLog().Log("The gate on row {} was saved open; it is taken off the field",
                              gate->GridPosition().y);
        field.RemoveFromField(gate, common::ServerTime::CurrentUtc());
    }
    std::vector<std::int32_t> rows;
    // Read again after the removals, so that gates saved open no longer split the rows.
    for (const auto& gate : field.GetAll<Gate>()) {
        rows.push_back(gate->GridPosition().y);
    }
    // The bottom row and the grid height close the list at both ends; without gates they leave one
    // open zone over the whole grid.
    rows.push_back(0);
    rows.push_back(field.GridSize().y);
    std::stable_sort(rows.begin(), rows.end());

    // Numbers come from the configured count, not from the gates left, so a zone keeps its number
    // after lower gates have gone. With three zones and only the gate on row 20 left, the zones
    // are 2 (rows 20-29) and 1 (rows 0-19).
    std::int32_t id = GetZonesCount(level + 1) - 1;
    zones_.clear();
    for (auto i = static_cast<std::int32_t>(rows.size()) - 2; i >= 0; --i, --id) {
        ZoneData zone;
        zone.Start = rows[static_cast<std::size_t>(i)];
        // End is inclusive: the row just below the next zone's start.
        zone.End = rows[static_cast<std::size_t>(i) + 1] - 1;
        zone.IsUnlocked = i == 0;
        zone.Info = GetZoneConfig(level + 1, id);
        zone.ZoneNumber = id;
        zones_.push_back(std::move(zone));
    }
    // The zones are new even where the topmost one equals the last: its readers start over.
    RefreshTopmostZoneForced();
    // Published after the topmost zone is set, so a subscriber that reads the bonuses gets those
    // of the new level.
    zoneDataFilled_.OnNext(platform::reactive::Unit{});
}

void ZonesService::LevelUnloaded() {
    ResetToDefault();
}

void ZonesService::ResetToDefault() {
    // One default zone rather than an empty list, so there is still an open zone to be the
    // topmost.
    zones_.assign(1, ZoneData::Default());
    RefreshTopmostZone();
}

void ZonesService::RefreshTopmostZone() {
    SetTopmostZone(FindTopmostZone(), false);
}

void ZonesService::RefreshTopmostZoneForced() {
    SetTopmostZone(FindTopmostZone(), true);
}

ZoneData ZonesService::FindTopmostZone() const {
    const ZoneData* topmost = nullptr;
    for (const ZoneData& zone : zones_) {
        // Of equal starts the later in list order wins, as the last of a stable ascending order.
        if (zone.IsUnlocked && (topmost == nullptr || zone.Start >= topmost->Start)) {
            topmost = &zone;
        }
    }
    // Returned by value, so the result does not depend on zones_ staying as it is.
    return topmost != nullptr ? *topmost : ZoneData::Default();
}

void ZonesService::SetTopmostZone(ZoneData zone, bool forceNotify) {
    if (forceNotify) {
        topmostZone_.SetValueAndForceNotify(std::move(zone));
    } else {
        topmostZone_.SetValue(std::move(zone));
    }
}

void ZonesService::OnGateActivated(const std::shared_ptr<Gate>& gate) {
    Field& field = TheField();
    // An announcement repeated after the gate has gone has nothing left to open.
    if (gate == nullptr || !field.HasEntity(*gate)) {
        return;
    }
    // The row is read before the gate is taken off the field.
    const std::int32_t row = gate->GridPosition().y;
    const auto zone = std::find_if(zones_.begin(), zones_.end(),
                                   [row](const ZoneData& candidate) { return candidate.Contains(row); });
    if (zone == zones_.end()) {
        ZonesServiceLog().Error("the activated gate on row {} lies in no zone; nothing is opened", row);
        return;
    }
    zone->IsUnlocked = gate->IsActivated();
    // A copy, so the announcement below carries this zone even if a subscriber to the topmost zone
    // rebuilds zones_ in between.
    const ZoneData unlocked = *zone;
    // Refreshed before ZoneUnlocked publishes, so its subscribers already read the new bonuses.
    // Opening rows 10-19 above an open zone that starts at 0 makes the zone starting at 10 the
    // topmost.
    RefreshTopmostZone();
    field.RemoveFromField(gate, common::ServerTime::CurrentUtc());
    zoneUnlocked_.OnNext(unlocked);
}

std::optional<ZoneData> ZonesService::GetZone(common::Int2 cell) const {
    for (const ZoneData& zone : zones_) {
        if (zone.Contains(cell.y)) {
            return zone;
        }
    }
    return std::nullopt;
}

std::optional<ZoneData> ZonesService::GetZone(std::int32_t zoneNumber) const {
    for (const ZoneData& zone : zones_) {
        if (zone.ZoneNumber == zoneNumber) {
            return zone;
        }
    }
    return std::nullopt;
}

std::optional<ZoneData> ZonesService::GetNextZone() const {
    // The list runs from the top zone down, so walking it backwards meets the lowest closed zone
    // first.
    for (auto zone = zones_.rbegin(); zone != zones_.rend(); ++zone) {
        if (!zone->IsUnlocked) {
            return *zone;
        }
    }
    return std::nullopt;
}

std::int32_t ZonesService::GetZonesCount(std::int32_t levelNumber) const {
    const auto& zones = ZonesConfig();
    const auto level = zones.find(levelNumber);
    if (level == zones.end() || level->second.empty()) {
        ZonesServiceLog().Error("Zone config not found. Level: {}", levelNumber);
        return 0;
    }
    return static_cast<std::int32_t>(level->second.size());
}

ZoneInfo ZonesService::GetZoneConfig(std::int32_t levelNumber, std::int32_t zoneId) const {
    const auto& zones = ZonesConfig();
    const auto level = zones.find(levelNumber);
    if (level == zones.end()) {
        ZonesServiceLog().Error("Zones config not found. Level: {} AvailableLevels: {}", levelNumber,
                                KeysText(zones));
        return {};
    }
    const auto info = level->second.find(zoneId);
    if (info == level->second.end()) {
        ZonesServiceLog().Error("Zone info not found. Level: {} ZoneId: {} AvailableZoneIds: {}", levelNumber,
                                zoneId, KeysText(level->second));
        // The result has zeros for its numeric bonuses; the caller sees no error beyond the log.
        return {};
    }
    return info->second;
}

// Example: a bonus of 2 and a card multiplier of 1.5 give 2 * 1.5^2 = 4.5 in zone 2. Zone 0 keeps
// its plain bonus, since the power is then 1.
float ZonesService::GetZoneShaftBonus(const std::optional<ZoneData>& zone) const {
    if (!zone.has_value()) {
        return 1.0f;
    }
    // Held at 1 or more, so a smaller card value cannot shrink the bonus as zone numbers rise.
    const float multiplier = std::max(Cards().CalculateParameter(common::CardType::ShaftGateBonus), 1.0f);
    return zone->Info.ShaftBonus * std::pow(multiplier, static_cast<float>(zone->ZoneNumber));
}

platform::numeric::BigInteger ZonesService::GetZoneWorkerDiscount(const std::optional<ZoneData>& zone) const {
    if (!zone.has_value()) {
        return 1;
    }
    // The lower bound is applied before rounding: 0.4 becomes 1, 2.3 becomes 3.
    return static_cast<std::int64_t>(std::ceil(std::max(zone->Info.BuyWorkerDiscount, 1.0f)));
}

std::int32_t ZonesService::Index() const {
    return CurrentTopmostZone().ZoneNumber;
}

float ZonesService::ShaftBonus() const {
    return GetZoneShaftBonus(CurrentTopmostZone());
}

platform::numeric::BigInteger ZonesService::BuyWorkerDiscount() const {
    return GetZoneWorkerDiscount(CurrentTopmostZone());
}

// This getter and the ones below return the configured value as it is, without the scaling of
// ShaftBonus or the rounding of BuyWorkerDiscount.
std::int32_t ZonesService::FreeWorkerTimeBonus() const {
    return CurrentTopmostZone().Info.FreeWorkerTimeBonus;
}

std::int32_t ZonesService::WorkerLimitBonus() const {
    return CurrentTopmostZone().Info.WorkerLimitBonus;
}

float ZonesService::MysteryBarrelGoldBonus() const {
    return CurrentTopmostZone().Info.MysteryBarrelGoldBonus;
}

float ZonesService::RockGoldBonus() const {
    return CurrentTopmostZone().Info.RockGoldBonus;
}

float ZonesService::ShaftSpeedBonus() const {
    return CurrentTopmostZone().Info.ShaftSpeedBonus;
}

float ZonesService::CriticalHitChanceBonus() const {
    return CurrentTopmostZone().Info.CriticalHitChanceBonus;
}

float ZonesService::CriticalHitDamageBonus() const {
    return CurrentTopmostZone().Info.CriticalHitDamageBonus;
}

std::int32_t ZonesService::GetEntityZoneIndex(const Entity& entity) const {
    return ZoneIndexAtRow(entity.GridPosition().y);
}

// Counts the gates the level started with, not the zones still divided, so the answer does not
// change as gates open. With gates on rows 10 and 20, row 5 gives 0, row 10 also 0, row 11 gives 1
// and row 25 gives 2.
std::int32_t ZonesService::ZoneIndexAtRow(std::int32_t row) const {
    const auto& gates = Level().ReadOnly().OriginalGatesPositions();
    if (gates.empty()) {
        return Index();
    }
    // Takes the first match in list order, so the position equals the number of gates below only
    // if the rows are stored in ascending order.
    const auto firstAtOrAbove =
        std::find_if(gates.begin(), gates.end(), [row](const common::Int2& gate) { return gate.y >= row; });
    return static_cast<std::int32_t>(firstAtOrAbove - gates.begin());
}

}  // namespace tobrins::field
