/*
 * Checks the support code behind config validation: the event type lists, the provider that hands
 * out queued rotation ids, and two generators of made-up global records. The first two tests call
 * plain synchronous code. The generator test is asynchronous: for each case it fills a small
 * content pack, brings up the addressables service, and runs frames until first the service and
 * then the generator has finished. The resulting record sets are flattened to short strings so
 * that a whole answer compares at once.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GlobalContainersSupport.h"
#include "config/QueueRotationProvider.h"
#include "config/ValidationEventTypes.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/DummyAbTestDataGenerator.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"
#include "userdata/DummyRotationDataGenerator.h"

namespace tobrins::config {
namespace {

using common::EventType;
using platform::assets::test_support::TestContentPack;

TEST(ConfigValidationSupportTest, EventTypesAndRotationQueues) {
    // Vector equality checks order as well as members: Main leads the full list, and the second
    // list is the same sequence without it.
    EXPECT_EQ(ValidationEventTypes::All(),
              (std::vector<EventType>{EventType::Main, EventType::Candy, EventType::Desert, EventType::Zombie,
                                      EventType::Space, EventType::Submarine}));
    EXPECT_EQ(ValidationEventTypes::Events(),
              (std::vector<EventType>{EventType::Candy, EventType::Desert, EventType::Zombie,
                                      EventType::Space, EventType::Submarine}));

    // Candy has two ids queued, Desert is listed with an empty queue and Zombie is not listed, so
    // the calls below cover a queue that runs dry, an empty one and an absent one.
    QueueRotationProvider rotations({{EventType::Candy, {"r1", "r2"}}, {EventType::Desert, {}}});
    EXPECT_EQ(rotations.GetRotation(EventType::Candy), "r1");
    EXPECT_EQ(rotations.GetRotation(EventType::Candy), "r2");
    // Each call uses up one id, so the third finds none left; the last id is not repeated.
    EXPECT_EQ(rotations.GetRotation(EventType::Candy), "");
    EXPECT_EQ(rotations.GetRotation(EventType::Desert), "");
    EXPECT_EQ(rotations.GetRotation(EventType::Zombie), "");
    // An event type listed twice is refused at construction instead of one queue replacing the
    // other.
    EXPECT_THROW(QueueRotationProvider({{EventType::Candy, {"a"}}, {EventType::Candy, {"b"}}}),
                 std::invalid_argument);
}

TEST(ConfigValidationSupportTest, RotationRecordsPointEveryEventAtTheRotation) {
    const std::shared_ptr<userdata::DetachedGlobalRecords> records =
        userdata::DummyRotationDataGenerator().Generate("hard_2");
    const auto& rotation = records->RotationData().ReadOnly();
    for (int type = 1; type <= 10; ++type) {
        // A fresh string for each type keeps the previous round's id from satisfying the check.
        std::string id;
        EXPECT_TRUE(rotation.TryGetRotation(static_cast<EventType>(type), id)) << type;
        EXPECT_EQ(id, "hard_2");
    }
}

struct GeneratorCase {
    const char* name;
    const char* abTests;
    // Per record set, the groups of the tests "t1" and "t2" ("-" for none).
    std::vector<std::string> sets;
};

class DummyAbTestDataGeneratorTest : public platform::task::FrameLoopFixture {};

TEST_F(DummyAbTestDataGeneratorTest, OneMadeUpPlayerPerGroupThatATestNames) {
    // Each expected string is one player, t1's group first and t2's second. In the first case A
    // and B occur in both tests and give AA and BB, while C occurs only in t2 and gives -C.
    // Without tests one set still comes back, holding no group.
    const GeneratorCase cases[] = {
        {"two tests",
         R"({"t1": {"id": "t1", "groups": "A:50,B:50", "testedConfigs": "x"},
                          "t2": {"id": "t2", "groups": "A:30,B:30,C:40", "testedConfigs": "y"}})",
         {"AA", "BB", "-C"}},
        {"no test", "{}", {"--"}},
        // The test with fewer groups has the only C and D.
        {"groups beyond the largest test",
         R"({"t1": {"id": "t1", "groups": "A:1,B:1,E:1", "testedConfigs": "x"},
                                               "t2": {"id": "t2", "groups": "C:1,D:1", "testedConfigs": "y"}})",
         {"A-", "B-", "-C", "-D", "E-"}},
    };
    for (const GeneratorCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestContentPack pack;
        pack.Add("abTests.json", "TextAsset", c.abTests)
            .Add("empty.json", "TextAsset", "{}")
            .Add("app.json", "TextAsset", test_support::ContentConfigText("app/AppConfig.json"))
            .Add("Provider.asset", "GlobalAppConfigsProvider",
                 R"({"AppConfigTextAsset": "app.json", "EventsConfigTextAsset": "empty.json",
                     "IAPConfigTextAsset": "empty.json", "AbTestConfigTextAsset": "abTests.json",
                     "BalanceVersionConfig": "empty.json", "EventRatingParamsTextAsset": "empty.json"})");
        pack.Loader();
        auto globalPack = std::make_shared<state::GlobalAddressablesPack>();
        globalPack->GlobalAppConfigsProvider =
            state::GlobalAddressablesPack::Reference<state::GlobalAppConfigsProvider>("Provider.asset");
        state::AddressablesConfigsService versions;
        state::AddressablesService addressables(globalPack, versions);
        const platform::log::ScopedLogCapture quiet;
        auto initialize = addressables.Initialize();
        // Initialization must have completed before the config container below is built on the
        // service.
        RunFrames(5);
        ASSERT_TRUE(initialize.IsCompleted());
        state::GlobalAppConfigsContainer appConfigs(addressables);
        state::DummyAbTestDataGenerator generator(appConfigs);
        auto generate = generator.Generate();
        RunFrames(10);
        ASSERT_TRUE(generate.IsCompleted());
        const std::vector<std::shared_ptr<userdata::DetachedGlobalRecords>> sets = generate.GetResult();
        std::vector<std::string> groups;
        for (const auto& set : sets) {
            std::string text;
            for (const char* id : {"t1", "t2"}) {
                const auto& tests = set->AbTestData().ReadOnly().Tests();
                text += tests.contains(id) ? std::string(ToString(tests.at(id))) : std::string("-");
            }
            groups.push_back(text);
        }
        // The order of the sets counts too: the third case expects E last, although t1 names it
        // before t2 names C and D.
        EXPECT_EQ(groups, c.sets);
        addressables.Dispose();
    }
}

}  // namespace
}  // namespace tobrins::config
