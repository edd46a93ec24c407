/*
 * Supplies the AB-test surroundings that config loaders need, held in memory. AbTestWorld joins
 * test definitions, kept in the application configs, with the player's groups, kept in a
 * MemoryAbTestsDataProvider, and exposes the group lookup built over both. A test adds definitions
 * with MakeTest and AddTest, assigns the player a group under the same test id, and passes
 * Groups() to the code it exercises.
 */
#pragma once

#include <memory>
#include <string>

#include "config/ABTestConfigs.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/ConfigGroupProvider.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"
#include "userdata/AbTestData.h"
#include "userdata/IAbTestsDataProvider.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::config::test_support {

// The player's AB-test record in memory, without a saver.
class MemoryAbTestProxy final : public userdata::IUserDataProxy<userdata::AbTestData> {
public:
    // The view is built from record_, so record_ must stay declared first.
    MemoryAbTestProxy() : record_(std::make_shared<userdata::AbTestData>()), view_(record_) {}

    userdata::AbTestData& ReadWrite() override { return *record_; }
    // The view has to be rebuilt with the record, or ReadOnly would go on showing the old one.
    // References obtained earlier from ReadWrite do not follow the change.
    void SetReadWrite(userdata::AbTestData record) override {
        record_ = std::make_shared<userdata::AbTestData>(std::move(record));
        view_ = userdata::AbTestData::ReadOnly(record_);
    }
    const userdata::AbTestData::ReadOnly& ReadOnly() const override { return view_; }
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}

private:
    std::shared_ptr<userdata::AbTestData> record_;
    userdata::AbTestData::ReadOnly view_;
};

class MemoryAbTestsDataProvider final : public userdata::IAbTestsDataProvider {
public:
    userdata::IUserDataProxy<userdata::AbTestData>& AbTestData() override { return proxy_; }

    // The player's group in a test.
    void Assign(const std::string& testId, AbTestGroup group) {
        // Assigning again replaces the earlier group, so one world can serve a whole table of
        // cases.
        proxy_.ReadWrite().Tests.insert_or_assign(testId, group);
    }

private:
    MemoryAbTestProxy proxy_;
};

// A test definition as the AB-test config holds it once initialised.
inline ABTestConfig MakeTest(std::string id, std::string testedConfigs, bool onlyForMainGame = false,
                             ABTestPlatform platform = ABTestPlatform::Any) {
    ABTestConfig test;
    test.Id = std::move(id);
    // These shares do not limit Assign, which writes the player's group straight into the record,
    // even one not listed here.
    test.Groups = "A:50,B:50";
    test.TestedConfigsString = std::move(testedConfigs);
    test.IsOnlyForMainGame = onlyForMainGame;
    test.Platform = platform;
    // Has to come last, after the text fields it works from are set.
    test.Initialize();
    return test;
}

// The AB-test side of the config loaders: the application configs (with their AB tests), the
// player's AB record and the group lookup over both.
class AbTestWorld {
public:
    AbTestWorld()
        : addressables_(std::make_shared<state::GlobalAddressablesPack>(), versions_),
          appConfigs_(addressables_),
          groups_(abTests_, appConfigs_) {}

    ABTestConfigs& Tests() {
        // The application configs start without AB tests, so the first use creates the collection
        // and later calls return the same one.
        if (appConfigs_.AbTestConfigs() == nullptr) {
            appConfigs_.SetAbTestConfigs(std::make_shared<ABTestConfigs>());
        }
        return *appConfigs_.AbTestConfigs();
    }
    void AddTest(ABTestConfig test) {
        // The id is copied first because the key must stay intact while the test is moved into the
        // map.
        const std::string id = test.Id;
        Tests().insert_or_assign(id, std::move(test));
    }

    MemoryAbTestsDataProvider& Player() { return abTests_; }
    state::GlobalAppConfigsContainer& AppConfigs() { return appConfigs_; }
    // The lookup lives inside this world, so the world must outlive whatever keeps the reference.
    const state::ConfigGroupProvider& Groups() const { return groups_; }

private:
    // The order of these members is the order of construction: the addressables need the versions,
    // the application configs need the addressables, and the group lookup needs both the AB record
    // and the application configs.
    state::AddressablesConfigsService versions_;
    state::AddressablesService addressables_;
    state::GlobalAppConfigsContainer appConfigs_;
    MemoryAbTestsDataProvider abTests_;
    state::ConfigGroupProvider groups_;
};

}  // namespace tobrins::config::test_support
