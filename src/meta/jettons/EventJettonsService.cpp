/*
 * Carries event jettons in two stages. Batches from the generator are stored in the saved cache;
 * LateTick then moves the cache into the global pool in the main game, with icons flying, or the
 * pool into the event's jettons in a live event. LateTick acts only after the offline income was
 * decided and a short delay has passed, so Subscribe must run first. While icons fly, flights_
 * records each redraw lock taken on the pool, and landing, unsubscribing or destruction releases
 * it.
 */
#include "meta/jettons/EventJettonsService.h"

#include <algorithm>
#include <utility>

#include "analytics/MiniGameCoinSource.h"
#include "common/CurrentEvent.h"
#include "meta/jettons/EventJettonsGenerator.h"
#include "meta/jettons/EventJettonsMechanics.h"
#include "meta/jettons/IEventJettonsScreen.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/Logger.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/task/Waits.h"
#include "userdata/GlobalRecords.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/MiscData.h"
#include "userdata/ResourceGiverData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::meta::jettons {

using platform::numeric::BigInteger;

// One flight of the cached amounts to the HUD.
struct EventJettonsService::Flight {
    BigInteger total;
    // Whether the icons of each cache entry have landed.
    std::vector<std::function<bool()>> landed;

    // An empty function counts as landed, and so does a flight without entries, so neither can
    // hold the pool's lock.
    bool HasLanded() const {
        return std::all_of(landed.begin(), landed.end(),
                           [](const std::function<bool()>& check) { return !check || check(); });
    }
};

EventJettonsService::EventJettonsService(Dependencies dependencies) : deps_(std::move(dependencies)) {}

EventJettonsService::~EventJettonsService() {
    // The pool outlives the scene: a flight cut short must not leave it locked.
    if (deps_.global == nullptr) {
        return;
    }
    for (const std::shared_ptr<Flight>& flight : flights_) {
        (void)flight;
        deps_.global->GlobalResources().ReadOnly().EventJettons.Unlock();
    }
}

void EventJettonsService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    loadingComplete_ = false;
    // On this return nothing is subscribed and loadingComplete_ stays false, which also keeps
    // LateTick from reaching the pool or the cache.
    if (deps_.mechanics == nullptr || deps_.mechanics->IsAbTestLocked() || deps_.global == nullptr) {
        return;
    }
    disposable.Add(
        deps_.offlineIncomeDecided.Subscribe([this](const bool&) { loadingWait_ = CompleteLoading(); }));
    disposable.Add(
        deps_.availableEventId.Subscribe([this](const std::string& eventId) { TagPool(eventId); }));
    if (deps_.generator != nullptr) {
        disposable.Add(deps_.generator->Generated().Subscribe(
            [this](const std::vector<userdata::EventJettonsData>& batch) {
                // Only stored here; the pool grows later, in LateTick, so jettons produced under
                // an open popup wait in the cache.
                auto& cache = deps_.global->MiscData().ReadWrite().EventJettonsCache;
                cache.insert(cache.end(), batch.begin(), batch.end());
                deps_.global->MiscData().RequestSave();
            }));
    }
}

platform::task::Task<> EventJettonsService::CompleteLoading() {
    co_await platform::task::Delay(LoadingCompleteDelaySeconds);
    loadingComplete_ = true;
}

void EventJettonsService::Unsubscribe() {
    loadingWait_ = {};
    std::vector<std::shared_ptr<Flight>> flights;
    // Emptied before the unlocking, so LandFlight and the destructor find none of these flights
    // and release no lock a second time. Their totals are already in the pool; only
    // JettonsReceived stays silent for them.
    flights.swap(flights_);
    for (const std::shared_ptr<Flight>& flight : flights) {
        (void)flight;
        deps_.global->GlobalResources().ReadOnly().EventJettons.Unlock();
    }
    loadingComplete_ = false;
}

void EventJettonsService::LateTick() {
    if (!loadingComplete_ || (deps_.isReloading && deps_.isReloading())) {
        return;
    }
    const bool mainMode = deps_.isMainMode ? deps_.isMainMode() : common::CurrentEvent::IsMainMode();
    // StartFlight clears the cache and SpendPool zeroes the pool, so these checks also stop a
    // second run in the next frame.
    if (mainMode) {
        if (deps_.global->MiscData().ReadOnly().EventJettonsCache().empty()) {
            return;
        }
    } else if (deps_.global->GlobalResources().ReadOnly().EventJettons.Value() <= 0) {
        return;
    }
    if (deps_.screen == nullptr || !deps_.screen->IsFieldUncovered()) {
        return;
    }
    if (mainMode) {
        StartFlight();
    } else {
        SpendPool();
    }
}

void EventJettonsService::StartFlight() {
    auto flight = std::make_shared<Flight>();
    const std::vector<userdata::EventJettonsData> cache =
        deps_.global->MiscData().ReadOnly().EventJettonsCache();
    for (const userdata::EventJettonsData& entry : cache) {
        flight->total += entry.EventJettons;
    }
    const auto& pool = deps_.global->GlobalResources().ReadOnly().EventJettons;
    // Locked before the increment, so the redraw is held back until the icons land. The flight is
    // listed at once so that teardown can find the lock.
    pool.Lock();
    flights_.push_back(flight);
    // The amount joins the pool and a save is requested before any icon moves, so a flight cut
    // short loses its animation and not the jettons.
    deps_.global->GlobalResources().ReadWrite().EventJettons.IncrementWithRedraw(flight->total, true);
    deps_.global->GlobalResources().RequestSave();
    for (const userdata::EventJettonsData& entry : cache) {
        flight->landed.push_back(deps_.screen->FlyIcons(entry.WorldPosition));
    }
    deps_.global->MiscData().ReadWrite().EventJettonsCache.clear();
    deps_.global->MiscData().RequestSave();
    if (flight->HasLanded()) {
        LandFlight(flight);
        return;
    }
    WatchFlight(flight);
}

void EventJettonsService::WatchFlight(const std::weak_ptr<Flight>& weakFlight) {
    // The posted check holds only a weak reference. flights_ owns the flight, so once the service
    // is gone or unsubscribed lock() fails and the service is not touched. Otherwise the check
    // posts itself again until the icons land.
    platform::task::MainLoopScheduler::Current().Post([this, weakFlight] {
        const std::shared_ptr<Flight> flight = weakFlight.lock();
        if (flight == nullptr) {
            return;
        }
        if (flight->HasLanded()) {
            LandFlight(flight);
        } else {
            WatchFlight(flight);
        }
    });
}

void EventJettonsService::LandFlight(const std::shared_ptr<Flight>& flight) {
    const auto found = std::find(flights_.begin(), flights_.end(), flight);
    if (found == flights_.end()) {
        return;
    }
    flights_.erase(found);
    deps_.global->GlobalResources().ReadOnly().EventJettons.Unlock();
    jettonsReceived_.OnNext(flight->total);
}

void EventJettonsService::SpendPool() {
    const BigInteger amount = deps_.global->GlobalResources().ReadOnly().EventJettons.Value();
    if (deps_.giver != nullptr) {
        userdata::ResourceGiverData data;
        data.Amount = amount;
        deps_.giver->GiveJetton(data, analytics::MiniGameCoinSource::Undefined);
    }
    deps_.global->GlobalResources().ReadWrite().EventJettons.ResetWithRedraw(BigInteger(0));
    deps_.global->GlobalResources().RequestSave();
    jettonsSpent_.OnNext(amount);
}

void EventJettonsService::TagPool(const std::string& eventId) {
    // "Main" is no live event: nothing to tag the pool with.
    if (eventId.empty() || eventId == common::CurrentEvent::MainEventId) {
        return;
    }
    const auto& pool = deps_.global->GlobalResources().ReadOnly().EventJettons;
    if (pool.EventId.has_value() && *pool.EventId == eventId) {
        return;
    }
    // Returning without a tag leaves the pool untouched, and the next delivered event id is judged
    // afresh.
    if (deps_.eventState && deps_.eventState() == events::EventState::EventActiveButPlayerLevelIsLow) {
        return;
    }
    if (!deps_.isEventUnlocked || !deps_.isEventUnlocked(eventId)) {
        return;
    }
    auto& writable = deps_.global->GlobalResources().ReadWrite().EventJettons;
    // With fewer than two started events the pool is kept and only tagged: 50 jettons stay 50 with
    // one started id, and drop to 0 with two.
    if (deps_.global->Statistics().ReadOnly().StartedEventIDs.size() >= 2) {
        platform::log::Logger::Log("EventJettons> A new event {0}: the pool of {1} is emptied", eventId,
                                   writable.Value());
        writable.ResetWithRedraw(BigInteger(0));
    }
    writable.EventId = eventId;
    deps_.global->GlobalResources().RequestSave();
}

}  // namespace tobrins::meta::jettons
