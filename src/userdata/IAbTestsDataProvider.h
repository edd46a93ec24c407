#pragma once

#include "userdata/AbTestData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// The AB-test record, for services that need only it; the global container answers with its proxy.
class IAbTestsDataProvider {
public:
    virtual ~IAbTestsDataProvider() = default;

    virtual IUserDataProxy<userdata::AbTestData>& AbTestData() = 0;
};

}  // namespace tobrins::userdata
