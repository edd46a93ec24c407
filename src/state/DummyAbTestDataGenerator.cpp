#include "state/DummyAbTestDataGenerator.h"

#include <set>

#include "config/ABTestConfigs.h"
#include "state/GlobalAppConfigsContainer.h"

namespace tobrins::state {

platform::task::Task<std::vector<std::shared_ptr<userdata::DetachedGlobalRecords>>>
DummyAbTestDataGenerator::Generate() {
    platform::task::Task<> reload = dummyAppConfig_.Reload();
    co_await std::move(reload);
    std::vector<std::shared_ptr<userdata::DetachedGlobalRecords>> result;
    const std::shared_ptr<config::ABTestConfigs>& tests = dummyAppConfig_.AbTestConfigs();
    // Every group that a test names gets its player, also one that no test with more groups
    // has (B and C of a test "B:50,C:50" beside one "A:100"), so no group variant goes unchecked.
    std::set<config::AbTestGroup> groups;
    if (tests != nullptr) {
        for (const auto& [key, test] : *tests) {
            for (const auto& [group, weight] : test.GroupDistribution) {
                groups.insert(group);
            }
        }
    }
    for (const config::AbTestGroup group : groups) {
        auto records = std::make_shared<userdata::DetachedGlobalRecords>();
        for (const auto& [key, test] : *tests) {
            if (test.GroupDistribution.contains(group)) {
                records->AbTestData().ReadWrite().Tests.insert_or_assign(key, group);
            }
        }
        result.push_back(std::move(records));
    }
    if (result.empty()) {
        result.push_back(std::make_shared<userdata::DetachedGlobalRecords>());
    }
    co_return result;
}

}  // namespace tobrins::state
