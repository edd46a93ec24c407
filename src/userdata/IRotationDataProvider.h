#pragma once

#include "userdata/IUserDataProxy.h"
#include "userdata/RotationData.h"

namespace tobrins::userdata {

// The live-event rotations, for services that need only it; the global container answers with its proxy.
class IRotationDataProvider {
public:
    virtual ~IRotationDataProvider() = default;

    virtual IUserDataProxy<userdata::RotationData>& RotationData() = 0;
};

}  // namespace tobrins::userdata
