#pragma once

#include "platform/task/Task.h"

namespace tobrins::meta::rateus {

// The rate-us step after a portal.
//
// Declared here with what the portal sequence awaits; the rate-us popup and its level list come
// with the meta services. Until then the step ends at once.
class RateUsService {
public:
    RateUsService() = default;
    RateUsService(const RateUsService&) = delete;
    RateUsService& operator=(const RateUsService&) = delete;
    virtual ~RateUsService() = default;

    virtual platform::task::Task<> OnPortalActivated() { co_return; }
};

}  // namespace tobrins::meta::rateus
