#pragma once

#include "userdata/AbTestData.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/IAbTestsDataProvider.h"
#include "userdata/IRotationDataProvider.h"
#include "userdata/RotationData.h"

namespace tobrins::userdata {

// Fresh global records of a made-up player, in memory only: the AB-test groups and the event
// rotations that choose config variants.
class DetachedGlobalRecords final : public userdata::IAbTestsDataProvider,
                                    public userdata::IRotationDataProvider {
public:
    userdata::IUserDataProxy<userdata::AbTestData>& AbTestData() override { return abTests_; }
    userdata::IUserDataProxy<userdata::RotationData>& RotationData() override { return rotation_; }

private:
    DetachedUserDataProxy<userdata::AbTestData> abTests_;
    DetachedUserDataProxy<userdata::RotationData> rotation_;
};

}  // namespace tobrins::userdata
