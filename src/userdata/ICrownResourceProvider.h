#pragma once

#include "userdata/CrownResource.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// The crowns of the live events, for services that need only it; the global container answers with its proxy.
class ICrownResourceProvider {
public:
    virtual ~ICrownResourceProvider() = default;

    virtual IUserDataProxy<userdata::CrownResource>& CrownResource() = 0;
};

}  // namespace tobrins::userdata
