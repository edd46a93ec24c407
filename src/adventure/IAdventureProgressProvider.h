#pragma once

#include "adventure/AdventureProgressData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::adventure {

// The adventure progress, for services that need only it; the global container answers with its proxy.
class IAdventureProgressProvider {
public:
    virtual ~IAdventureProgressProvider() = default;

    virtual userdata::IUserDataProxy<AdventureProgressData>& AdventureProgress() = 0;
};

}  // namespace tobrins::adventure
