/*
 * Ranks the local save against a server profile by running ten comparers and letting their signs
 * decide in a fixed order. Most of them search the profile and the local containers, while the
 * events history weighs two views of the keys and crowns and shares its `events` value with the
 * two event comparers after it. A step whose local record is unknown is passed over, and once that
 * has happened the answer can no longer be TakeRemote. The balance version check stands apart and
 * takes no part in this ranking.
 */
#include "state/ProfileComparator.h"

#include <array>
#include <string>
#include <utility>

#include "server/ServerContext.h"
#include "state/BalanceVersionComparer.h"
#include "state/EventLevelProfileComparer.h"
#include "state/EventZoneProfileComparer.h"
#include "state/EventsHistoryComparer.h"
#include "state/IAPProfileComparer.h"
#include "state/KeyResourceComparer.h"
#include "state/LevelProfileComparer.h"
#include "state/MagicLevelProfileComparer.h"
#include "state/MaxWorkerLevelProfileComparer.h"
#include "state/SmithyProfileComparer.h"
#include "state/ZoneProfileComparer.h"

namespace tobrins::state {
namespace {

// One comparer's answer: its sign, and whether its local side was known.
struct ProfileComparatorStep {
    int Sign = 0;
    bool CurrentKnown = true;
};

template <typename TComparer, typename V>
ProfileComparatorStep ProfileComparatorRun(TComparer& comparer, server::ProfileCompareData<V>& compared) {
    // The comparison gets its own statement ahead of IsCurrentDataKnown, so that the flag is read
    // after this comparison has run.
    const int sign = comparer.Compare(compared);
    return {sign, comparer.IsCurrentDataKnown()};
}

}  // namespace

// The containers, the context and the saver are held by reference and must outlive this object.
ProfileComparator::ProfileComparator(const userdata::UserDataContainerBase& globalRecords,
                                     const userdata::UserDataContainerBase& modeRecords,
                                     const server::ServerContext& context, userdata::UserDataSaver& saver,
                                     std::function<std::string()> currentBalanceVersion)
    : globalRecords_(globalRecords),
      modeRecords_(modeRecords),
      context_(context),
      saver_(saver),
      currentBalanceVersion_(std::move(currentBalanceVersion)) {}

std::vector<const userdata::UserDataContainerBase*> ProfileComparator::Containers() const {
    return {&globalRecords_, &modeRecords_};
}

server::ProfileComparatorResult ProfileComparator::Compare(
    const std::vector<userdata::UserDataElementInfo>& profile,
    const server::KeysAndCrowns* remoteKeysAndCrowns) {
    server::ProfileComparatorResult result;
    // Only `result.Level` and `result.MagicLevel` carry compared values back to the caller. The
    // values below live for this call, and apart from `events` just the signs of their comparisons
    // are used.
    server::ProfileCompareData<std::int32_t> zones;
    server::ProfileCompareData<std::int32_t> payments;
    server::ProfileCompareData<std::int32_t> smithy;
    server::ProfileCompareData<std::int32_t> workers;
    server::ProfileCompareData<std::string> events;
    server::ProfileCompareData<std::int32_t> eventLevel;
    server::ProfileCompareData<std::int32_t> eventZones;
    server::ProfileCompareData<platform::numeric::BigInteger> keys;

    LevelProfileComparer level(profile, Containers());
    ZoneProfileComparer zone(profile, Containers());
    MagicLevelProfileComparer magicLevel(profile, Containers());
    IAPProfileComparer iap(profile, Containers());
    SmithyProfileComparer smithyComparer(profile, Containers());
    MaxWorkerLevelProfileComparer workersComparer(profile, Containers());
    // The local view of the live events as the server context holds it now.
    const server::KeysAndCrowns localKeysAndCrowns = context_.KeysAndCrowns.Value();
    // Takes the address of the local copy above, so that copy must stay alive until
    // `eventsHistory.Compare` has run.
    EventsHistoryComparer eventsHistory(&localKeysAndCrowns, remoteKeysAndCrowns);
    // Both event comparers are given a pointer to `events`, which `eventsHistory.Compare` receives
    // in the array below. A braced list is evaluated from left to right, so the history step must
    // stay ahead of their two steps.
    EventLevelProfileComparer eventLevelComparer(profile, Containers(), &events, saver_);
    EventZoneProfileComparer eventZoneComparer(profile, Containers(), &events, saver_);
    KeyResourceComparer keysComparer(profile, Containers());

    // Every comparer runs (each logs what it cannot find); the first that differs decides.
    const std::array<ProfileComparatorStep, 10> steps = {
        ProfileComparatorRun(level, result.Level),
        ProfileComparatorRun(zone, zones),
        ProfileComparatorRun(magicLevel, result.MagicLevel),
        ProfileComparatorRun(iap, payments),
        ProfileComparatorRun(smithyComparer, smithy),
        ProfileComparatorRun(workersComparer, workers),
        ProfileComparatorStep{eventsHistory.Compare(events), true},
        ProfileComparatorRun(eventLevelComparer, eventLevel),
        ProfileComparatorRun(eventZoneComparer, eventZones),
        ProfileComparatorRun(keysComparer, keys),
    };
    // Zero stands when no known step differs. With level 0, zone unknown and magic level -1, the
    // zone step sets LocalDataUnknown and is skipped, and the decision becomes -1.
    int decision = 0;
    for (const ProfileComparatorStep& step : steps) {
        if (!step.CurrentKnown) {
            // A default standing in for a lost record tells nothing of where the player is.
            result.LocalDataUnknown = true;
            continue;
        }
        if (step.Sign != 0) {
            // Later steps are not looked at, so an unknown record among them does not set
            // LocalDataUnknown.
            decision = step.Sign;
            break;
        }
    }
    result.CompareResult = ConvertToCompareResult(decision);
    // Only an answer in favour of the server is withdrawn; any other result reached past an
    // unknown record stands.
    if (result.LocalDataUnknown && result.CompareResult == server::ProfileCompareResult::TakeRemote) {
        result.CompareResult = server::ProfileCompareResult::Equal;
    }
    return result;
}

server::ProfileComparatorResult ProfileComparator::CompareBalanceVersions(
    const std::vector<userdata::UserDataElementInfo>& profile) {
    BalanceVersionComparer comparer(profile, Containers(),
                                    currentBalanceVersion_ ? currentBalanceVersion_() : std::string());
    server::ProfileCompareData<std::string> compared;
    server::ProfileComparatorResult result;
    // Only a positive sign asks for a game update; zero and negative signs both give Equal. The
    // compared versions are dropped.
    result.CompareResult = comparer.Compare(compared) > 0 ? server::ProfileCompareResult::NeedToUpdateGame
                                                          : server::ProfileCompareResult::Equal;
    return result;
}

}  // namespace tobrins::state
