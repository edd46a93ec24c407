#pragma once

#include "userdata/IAPData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// The purchase ledger, for services that need only it; the global container answers with its proxy.
class IIAPDataProvider {
public:
    virtual ~IIAPDataProvider() = default;

    virtual IUserDataProxy<userdata::IAPData>& IAPData() = 0;
};

}  // namespace tobrins::userdata
