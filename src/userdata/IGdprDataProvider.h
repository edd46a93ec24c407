#pragma once

#include "userdata/GdprData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// The consent record, for services that need only it; the global container answers with its proxy.
class IGdprDataProvider {
public:
    virtual ~IGdprDataProvider() = default;

    virtual IUserDataProxy<userdata::GdprData>& GdprData() = 0;
};

}  // namespace tobrins::userdata
