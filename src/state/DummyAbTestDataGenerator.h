#pragma once

#include <memory>
#include <vector>

#include "platform/task/Task.h"
#include "userdata/DetachedGlobalRecords.h"

namespace tobrins::state {

class GlobalAppConfigsContainer;

// Made-up players for the offline config check, one per AB-test group, so that every group
// variant of every tested config gets loaded.
class DummyAbTestDataGenerator {
public:
    explicit DummyAbTestDataGenerator(GlobalAppConfigsContainer& dummyAppConfig)
        : dummyAppConfig_(dummyAppConfig) {}

    // Reloads the application configs, then: per group that some test names (in the groups'
    // order), one set of records holding that group for every test that names it; one set without
    // groups when no test is defined. Fails when the application configs cannot be loaded.
    platform::task::Task<std::vector<std::shared_ptr<userdata::DetachedGlobalRecords>>> Generate();

private:
    GlobalAppConfigsContainer& dummyAppConfig_;
};

}  // namespace tobrins::state
