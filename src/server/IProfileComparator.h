#pragma once

#include <vector>

#include "server/ProfileComparatorResult.h"
#include "userdata/UserDataElementInfo.h"

namespace tobrins::server {

struct KeysAndCrowns;

// Compares the local save with the elements of a server profile.
class IProfileComparator {
public:
    virtual ~IProfileComparator() = default;

    // Runs the comparers from the most to the least important; the first that sees a difference
    // decides. `remoteKeysAndCrowns` is the server's view of the live events from the same game
    // start (null when it sent none).
    virtual ProfileComparatorResult Compare(const std::vector<userdata::UserDataElementInfo>& profile,
                                            const KeysAndCrowns* remoteKeysAndCrowns) = 0;
    // NeedToUpdateGame when the profile was saved by a newer balance version than this build's,
    // else Equal; the levels stay (0, 0).
    virtual ProfileComparatorResult CompareBalanceVersions(
        const std::vector<userdata::UserDataElementInfo>& profile) = 0;

    // 0 -> Equal, negative -> TakeRemote, positive -> TakeCurrent.
    static ProfileCompareResult ConvertToCompareResult(int value) {
        return value == 0  ? ProfileCompareResult::Equal
               : value < 0 ? ProfileCompareResult::TakeRemote
                           : ProfileCompareResult::TakeCurrent;
    }

protected:
    IProfileComparator() = default;
    IProfileComparator(const IProfileComparator&) = default;
    IProfileComparator& operator=(const IProfileComparator&) = default;
};

}  // namespace tobrins::server
