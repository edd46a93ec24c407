#pragma once

#include "userdata/IUserDataProxy.h"
#include "userdata/KeyResource.h"

namespace tobrins::userdata {

// The keys of the live events, for services that need only it; the global container answers with its proxy.
class IKeyResourceProvider {
public:
    virtual ~IKeyResourceProvider() = default;

    virtual IUserDataProxy<userdata::KeyResource>& KeyResource() = 0;
};

}  // namespace tobrins::userdata
