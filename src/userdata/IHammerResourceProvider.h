#pragma once

#include "userdata/HammerResource.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// The hammers, for services that need only it; the global container answers with its proxy.
class IHammerResourceProvider {
public:
    virtual ~IHammerResourceProvider() = default;

    virtual IUserDataProxy<userdata::HammerResource>& HammerResource() = 0;
};

}  // namespace tobrins::userdata
