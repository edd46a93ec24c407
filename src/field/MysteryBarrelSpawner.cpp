/*
 * Times, draws and places barrels that hide a reward. Tick compares the time since the last
 * opening with the spawn time; once it is exceeded, a reward is drawn, turned into an entity and
 * passed to the overload that finds a cell, adds the barrel to the field, announces the reward and
 * queues the animation. The saved opening stamp ties the steps together: Tick starts it,
 * AfterDowntime shifts it, and placing a barrel leaves it alone. The shift works only between
 * Initialize and Dispose.
 */
#include "field/MysteryBarrelSpawner.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "balance/CannonInfoProvider.h"
#include "balance/MysteryBarrelInfo.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/BigIntExtensions.h"
#include "common/ExceptionExtensions.h"
#include "common/ServerTime.h"
#include "field/BarrelSpawner.h"
#include "field/Cannon.h"
#include "field/Coin.h"
#include "field/Dynamite.h"
#include "field/Elixir.h"
#include "field/Field.h"
#include "field/Gem.h"
#include "field/ITutorialState.h"
#include "field/MysteryBarrel.h"
#include "field/SpawnPositionProvider.h"
#include "field/Worker.h"
#include "field/ZonesService.h"
#include "meta/downtime/DowntimeService.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

namespace {

// Amounts are big integers but levels are 32-bit. A value that does not fit throws instead of
// being cut down, and on the drawing path that ends in a log entry and no barrel.
std::int32_t ToLevel(const platform::numeric::BigInteger& value) {
    if (!value.FitsInt32()) {
        throw std::out_of_range("Mystery barrel level out of range: " + value.ToString());
    }
    return value.ToInt32();
}

}  // namespace

MysteryBarrelSpawner::MysteryBarrelSpawner(userdata::IUserDataProxy<userdata::MysteryBarrelData>& barrelData,
                                           BarrelSpawner& barrelSpawner,
                                           const balance::CannonInfoProvider& cannon,
                                           balance::MysteryBarrelInfo& info,
                                           meta::downtime::DowntimeService& downtime, Field& field,
                                           const ITutorialState& tutorial, const ZonesService& zones,
                                           const balance::RareItemsInfoProvider& rareItems,
                                           const SpawnPositionProvider& spawnPositions)
    : barrelData_(barrelData),
      barrelSpawner_(barrelSpawner),
      cannon_(cannon),
      info_(info),
      downtime_(downtime),
      field_(field),
      tutorial_(tutorial),
      zones_(zones),
      rareItems_(rareItems),
      spawnPositions_(spawnPositions) {}

void MysteryBarrelSpawner::Initialize() {
    // The callback captures this, so the subscription must not outlive the spawner. A second
    // Initialize without Dispose would run AfterDowntime twice, the second time on a stamp already
    // shifted.
    subscriptions_.Add(downtime_.DowntimeStream().Subscribe(
        [this](const meta::downtime::DowntimeEvent& event) { AfterDowntime(event); }));
}

void MysteryBarrelSpawner::Dispose() {
    subscriptions_.Clear();
}

void MysteryBarrelSpawner::Tick() {
    if (!tutorial_.IsEnabled() || !isEnabled_) {
        return;
    }
    // Runs before the checks below, so the info keeps ticking while a barrel stands on the field.
    info_.Tick();
    // Every level has its cannon: a field without one is a level unloaded for a switch of mode or a
    // reload, which has nowhere to spawn into.
    if (!field_.GetAll<MysteryBarrel>().empty() || field_.GetAll<Cannon>().empty()) {
        return;
    }
    // A stamp of 0 means that no clock has started. Starting it now makes the first barrel wait
    // the full spawn time too.
    if (LastOpenUtc() == 0) {
        SaveLastMysteryBarrelOpenUtc(common::ServerTime::CurrentUtc());
    }
    // The comparison is strict: at exactly the spawn time nothing is placed yet. A failed attempt
    // leaves the stamp as it is, so the next Tick tries again.
    if (cannon_.TimeSinceLastMysteryBarrelOpen() > SpawnTimeSec()) {
        TrySpawnMysteryBarrel(true);
    }
}

bool MysteryBarrelSpawner::TrySpawnMysteryBarrel(bool withAnimation) {
    try {
        const std::optional<balance::MysteryBarrelRewardData> data = info_.GetReward();
        if (!data.has_value()) {
            return false;
        }
        // The reward is built before a cell is sought, so an unsupported kind or a bad level
        // throws while the field is still untouched.
        return TrySpawnMysteryBarrel(*data, withAnimation, CreateReward(*data));
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(std::current_exception(), "MysteryBarrelSpawner");
        return false;
    }
}

bool MysteryBarrelSpawner::CanPlace(config::UniversalRewardType type) {
    using config::UniversalRewardType;
    // These are the kinds CreateReward can build; a kind added to one switch must be added to the
    // other.
    switch (type) {
        case UniversalRewardType::Gem:
        case UniversalRewardType::Elixir:
        case UniversalRewardType::Coin:
        case UniversalRewardType::Worker:
        case UniversalRewardType::Dynamite:
            return true;
        default:
            return false;
    }
}

std::shared_ptr<Entity> MysteryBarrelSpawner::CreateReward(
    const balance::MysteryBarrelRewardData& data) const {
    using config::UniversalRewardType;
    std::shared_ptr<Resource> resource;
    switch (data.WrappedEntityType) {
        case UniversalRewardType::Gem:
            resource = std::make_shared<Gem>();
            break;
        case UniversalRewardType::Elixir:
            resource = std::make_shared<Elixir>();
            break;
        case UniversalRewardType::Coin:
            resource = std::make_shared<Coin>();
            break;
        // For a worker or dynamite the value is a level, so these cases return early and skip the
        // amount and bonus steps below.
        case UniversalRewardType::Worker: {
            auto worker = std::make_shared<Worker>();
            worker->SetLevel(ToLevel(data.Value));
            return worker;
        }
        case UniversalRewardType::Dynamite: {
            auto dynamite = std::make_shared<Dynamite>();
            dynamite->SetLevel(ToLevel(data.Value));
            return dynamite;
        }
        default:
            throw std::invalid_argument("Unsupported mystery barrel reward type " +
                                        std::to_string(static_cast<int>(data.WrappedEntityType)));
    }
    platform::numeric::BigInteger value = data.Value;
    if (data.WrappedEntityType == UniversalRewardType::Coin) {
        const float zoneBonus = zones_.MysteryBarrelGoldBonus();
        const float itemBonus = rareItems_.GetBonus(common::RareItemType::MysteryBarrelGoldBonus);
        // An item not found yet reports 0; as a factor that would take every coin away.
        const float itemFactor = itemBonus > 1.0f ? itemBonus : 1.0f;
        // The zone bonus is a fraction added to 1, the item bonus a whole factor. With 100 coins,
        // a zone bonus of 0.5 and an item bonus of 2, the factor is 1.5 * 2 = 3 and the barrel
        // holds 300. Without either bonus the amount skips the trip through double.
        if (zoneBonus > 0.0f || itemBonus > 1.0f) {
            value = common::BigIntExtensions::MultiplyBy(
                value, (static_cast<double>(zoneBonus) + 1.0) * static_cast<double>(itemFactor));
        }
    }
    resource->SetValue(std::move(value));
    return resource;
}

bool MysteryBarrelSpawner::TrySpawnMysteryBarrel(const balance::MysteryBarrelRewardData& barrelRewardData,
                                                 bool withAnimation, std::shared_ptr<Entity> reward) {
    common::Int2 cell;
    if (!spawnPositions_.TryGetGridPosition(cell)) {
        return false;
    }
    auto barrel = std::make_shared<MysteryBarrel>();
    barrel->SetGridPosition(cell);
    barrel->SetCells({cell});
    barrel->SetType(barrelRewardData.Type);
    barrel->SetEntity(reward);
    barrel->SetRewardType(barrelRewardData.WrappedEntityType);
    // A refusal here comes before the event and the animation queue, so neither learns of a barrel
    // that is not on the field.
    if (!field_.AddToField(barrel)) {
        return false;
    }
    onBarrelSpawned_.OnNext(reward);
    if (withAnimation) {
        barrelSpawner_.AddToAnimationQueue(barrel);
    }
    return true;
}

void MysteryBarrelSpawner::SaveLastMysteryBarrelOpenUtc(std::int64_t timeUtc) {
    barrelData_.ReadWrite().LastMysteryBarrelOpenUtc = timeUtc;
    barrelData_.RequestSave();
}

void MysteryBarrelSpawner::AfterDowntime(const meta::downtime::DowntimeEvent& event) {
    // Moves the stamp so that only the time played before leaving counts. With a stamp of 1000, a
    // last visit at 1300, a spawn time of 600 and a return at 5000, 300 seconds were played and
    // the stamp becomes 4700. A last visit before the stamp counts as 0, and more than one spawn
    // time counts as exactly one.
    const std::int64_t stamp = LastOpenUtc();
    if (stamp == 0) {
        return;
    }
    const std::int64_t played = std::clamp<std::int64_t>(event.LastVisitTimeUtc - stamp, 0, SpawnTimeSec());
    SaveLastMysteryBarrelOpenUtc(common::ServerTime::CurrentUtc() - played);
}

std::int64_t MysteryBarrelSpawner::SpawnTimeSec() {
    // AfterDowntime uses the result as the upper bound of std::clamp, whose lower bound is 0; a
    // negative value would break its precondition.
    const std::int64_t time = info_.MysteryBarrelSpawnTimeSec();
    if (time >= 0) {
        return time;
    }
    // Tick can ask on every frame, so the flag keeps the log to one entry per spawner.
    if (!negativeSpawnTimeLogged_) {
        negativeSpawnTimeLogged_ = true;
        platform::log::Logger::Error("Field> Mystery barrel generation time {} is negative; 0 is used", time);
    }
    return 0;
}

std::int64_t MysteryBarrelSpawner::LastOpenUtc() const {
    return barrelData_.ReadOnly().LastMysteryBarrelOpenUtc();
}

}  // namespace tobrins::field
