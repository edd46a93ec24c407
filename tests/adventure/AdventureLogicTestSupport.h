/*
 * Doubles that either note what they are told, as text lines or counters, or supply input that a
 * test controls. A test drives them through public members such as the click subject, the save
 * callbacks and the requirements map, then reads the log and counters directly. They share no
 * state with one another; the record set alone depends on an outside object, the saver passed to
 * it.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "adventure/AdventureEntityState.h"
#include "adventure/AdventureZoneInfo.h"
#include "adventure/BaseAdventureEntity.h"
#include "adventure/EntityInfo.h"
#include "adventure/IAdventureEntityClickService.h"
#include "adventure/IAdventureEnvironmentManager.h"
#include "adventure/IAdventureFogService.h"
#include "adventure/IAdventurePopups.h"
#include "adventure/IAdventureZoneInfoProvider.h"
#include "platform/json/OrderedMap.h"
#include "platform/reactive/Subject.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/UserDataSaver.h"

// Doubles of what the adventure's logic manager reaches outside the model: the map's views, the
// fog, the taps, the popups, the record sets it saves and the zones' requirements.
namespace tobrins::adventure::test_support {

// Everything the views are told, one line a call, in order.
class RecordingEnvironment final : public IAdventureEnvironmentManager {
public:
    void UpdateEntityState(std::int32_t zone, const std::string& localId,
                           AdventureEntityState state) override {
        // The state is logged as its enum number, so expected text must use the number too: zone
        // 2, id "a" and a state of value 3 give "state 2 a 3".
        calls.push_back("state " + std::to_string(zone) + " " + localId + " " +
                        std::to_string(static_cast<int>(state)));
    }
    void UpdateExcavatedObjectsCount(std::uint64_t count) override {
        calls.push_back("excavated " + std::to_string(count));
    }
    void FinishClaimingEntity(std::int32_t zone, const std::string& localId) override {
        calls.push_back("finish " + std::to_string(zone) + " " + localId);
    }
    void UnlockZones(
        const platform::json::OrderedMap<std::int32_t, const BaseAdventureEntity*>& zones) override {
        // One call gives one entry whatever the number of zones: keys 1 and 2 become "zones 1 2",
        // an empty map just "zones". The gates are not logged.
        std::string line = "zones";
        for (const auto& [zone, gate] : zones) {
            line += " " + std::to_string(zone);
        }
        calls.push_back(line);
    }
    void AnimatePremiumLocks(std::int32_t zone) override { calls.push_back("locks " + std::to_string(zone)); }
    void UpdateUIPosition() override { calls.push_back("position"); }

    // Matches a whole entry, so "locks 2" does not match "locks 20". Order and repeats need a look
    // at the list itself.
    bool Saw(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    std::vector<std::string> calls;
};

class CountingFog final : public IAdventureFogService {
public:
    void MoveFog() override { ++moves; }
    int moves = 0;
};

class ScriptedClicks final : public IAdventureEntityClickService {
public:
    platform::reactive::Observable<EntityInfo> EntityClickedStream() const override {
        return clicks.AsObservable();
    }
    platform::reactive::Subject<EntityInfo> clicks;
};

class CountingPopups final : public IAdventurePopups {
public:
    void ShowPremiumPassPopup() override { ++premiumPass; }
    int premiumPass = 0;
};

// A set of records saved the way a record container saves them.
class RecordSet final : public userdata::IUserDataSaving {
public:
    explicit RecordSet(userdata::UserDataSaver& saver) : saver_(saver) {}
    // Callbacks run in the order they were added. One must not add to the list while it runs, as
    // growing the vector would invalidate this loop's iterators.
    void RequestSave() override {
        for (const auto& save : requests) {
            save();
        }
    }
    // The callbacks go first, so that anything they hand to the saver is there before it is
    // forced.
    void ForceSave() override {
        RequestSave();
        saver_.ForceSave();
        ++forced;
    }
    std::vector<std::function<void()>> requests;
    int forced = 0;

private:
    // Held by reference, so the saver must outlive this object.
    userdata::UserDataSaver& saver_;
};

class FixedZoneInfo final : public IAdventureZoneInfoProvider {
public:
    // Zone 1 yields a present 0, while an unlisted zone such as 4 yields no value; callers can
    // tell the two apart.
    std::optional<std::uint64_t> GetZoneUnlockValue(std::int32_t zoneIndex) const override {
        const auto found = requirements.find(zoneIndex);
        return found == requirements.end() ? std::nullopt : std::optional<std::uint64_t>(found->second);
    }
    common::AdventureVisualTypes GetVisualType(std::int32_t) const override {
        return common::AdventureVisualTypes::Maya;
    }
    // Stays empty even for zones that have a requirement below.
    platform::json::OrderedMap<std::int32_t, AdventureZoneInfo> GetZonesInfo() const override { return {}; }
    std::map<std::int32_t, std::uint64_t> requirements{{1, 0}, {2, 2}, {3, 4}};
};

}  // namespace tobrins::adventure::test_support
