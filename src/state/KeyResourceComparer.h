#pragma once

#include "platform/numeric/BigInteger.h"
#include "server/ProfileComparer.h"
#include "userdata/KeyResource.h"

namespace tobrins::state {

// The keys held; the side with more is ahead.
class KeyResourceComparer final
    : public server::ProfileComparer<userdata::KeyResource, platform::numeric::BigInteger> {
public:
    using ProfileComparer::ProfileComparer;

protected:
    int Compare_InternalLogic(server::ProfileCompareData<platform::numeric::BigInteger>& compared) override;
};

}  // namespace tobrins::state
