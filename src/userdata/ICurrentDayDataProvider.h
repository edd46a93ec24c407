#pragma once

#include "userdata/CurrentDayData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// Gives the record of the per-day counters; the global user-data container implements it.
class ICurrentDayDataProvider {
public:
    virtual ~ICurrentDayDataProvider() = default;

    virtual IUserDataProxy<CurrentDayData>& CurrentDay() = 0;
};

}  // namespace tobrins::userdata
