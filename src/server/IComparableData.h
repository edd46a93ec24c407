#pragma once

#include "server/ProfileCompareData.h"

namespace tobrins::server {

// One comparison of the local save against the server's profile. The sign holds for every
// comparer: positive when the local record is ahead, negative when the server's is, 0 when equal.
template <typename V>
class IComparableData {
public:
    virtual ~IComparableData() = default;

    virtual int Compare(ProfileCompareData<V>& compared) = 0;
};

}  // namespace tobrins::server
