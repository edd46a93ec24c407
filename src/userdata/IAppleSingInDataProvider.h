#pragma once

#include "userdata/AppleSingInData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// The Apple sign-in record, for services that need only it; the global container answers with its
// proxy.
class IAppleSingInDataProvider {
public:
    virtual ~IAppleSingInDataProvider() = default;

    virtual IUserDataProxy<userdata::AppleSingInData>& AppleSingInData() = 0;
};

}  // namespace tobrins::userdata
