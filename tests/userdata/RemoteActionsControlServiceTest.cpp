#include "userdata/RemoteActionsControlService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SaverTestSupport.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/RemoteConfigTestSupport.h"
#include "events/EventsService.h"
#include "platform/reactive/Event.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata {
namespace {

using config::test_support::AppConfigFiles;
using config::test_support::FakeRemoteConfigClient;
using config::test_support::SwitchableNetwork;
using platform::log::LogLevel;

class RemoteActionsControlServiceTest : public test_support::SaverFixture {
protected:
    RemoteActionsControlServiceTest() {
        service_.LevelCompletionStream().Subscribe([this](std::int32_t level) { levels_.push_back(level); });
        service_.CommandsCompleted().Subscribe([this] { ++completions_; });
    }

    // The remote value takes effect as a fetch and an activation bring it.
    void Activate(const std::string& commands) {
        client_.served = {{"remote_actions_control", commands}};
        auto activation = remote_.FetchAndActivate(true);
        RunFrame();
        ASSERT_TRUE(activation.IsCompleted());
        activation.GetResult();
    }

    const std::string device_ = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    AppConfigFiles files_{AppConfigFiles::Document()};
    config::AppConfigProvider provider_ = files_.Make();
    SwitchableNetwork network_;
    platform::reactive::Event<bool> pause_;
    FakeRemoteConfigClient client_;
    config::FirebaseRemoteConfigsService remote_{network_, pause_, provider_, client_};
    UserDataProxy<RemoteActionsControlData> record_{saver_};
    RemoteActionsControlService service_{remote_, record_};
    std::vector<std::int32_t> levels_;
    int completions_ = 0;
};

TEST_F(RemoteActionsControlServiceTest, TheCommandsForThisDeviceRunOnceAndAnInvalidEntryStopsOnlyItself) {
    record_.ReadWrite().CompletedCommandIDs.insert("done");
    service_.Initialize();
    Activate(R"({
        "levels": {"command": "SendMarketingEvents", "userIds": ["someone", ")" +
             device_ + R"("], "data": ["3", 7, "x", " 12 "]},
        "otherDevice": {"command": "SendMarketingEvents", "userIds": ["someone"], "data": [1]},
        "noData": {"command": "SendMarketingEvents", "userIds": [")" +
             device_ + R"("]},
        "badCommand": {"command": "DeleteEverything", "userIds": [")" +
             device_ + R"("], "data": [2]},
        "noUsers": {"command": 0, "userIds": [], "data": [2]},
        "done": {"command": "SendMarketingEvents", "userIds": [")" +
             device_ + R"("], "data": [99]},
        "late": {"command": 0, "userIds": [")" +
             device_ + R"("], "data": [5]}
    })");

    EXPECT_EQ(levels_, (std::vector<std::int32_t>{3, 7, 12, 5}));
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(record_.ReadOnly().CompletedCommandIDs(), (std::set<std::string>{"done", "late", "levels"}));
    EXPECT_TRUE(log_.Contains("Marketing event has unknown data, not int level!", LogLevel::Error));
    EXPECT_TRUE(log_.Contains("In RemoteActionsControl invalid configs: ", LogLevel::Error));
    EXPECT_TRUE(log_.Contains("In config for key noData data is not set!", LogLevel::Error));
    EXPECT_TRUE(log_.Contains("In config for key badCommand commandName is not correct!", LogLevel::Error));
    EXPECT_TRUE(log_.Contains("In config for key noUsers userIds is not set!", LogLevel::Error));
    EXPECT_EQ(service_.GetRemoteActionsControlCaseCollectionSaveJson(),
              R"([{"commandName":"SendMarketingEvents","data":"{\"level\":3}"},)"
              R"({"commandName":"SendMarketingEvents","data":"{\"level\":7}"},)"
              R"({"commandName":"SendMarketingEvents","data":"{\"level\":12}"},)"
              R"({"commandName":"SendMarketingEvents","data":"{\"level\":5}"}])");

    // A subscriber that comes later still gets every level.
    std::vector<std::int32_t> late;
    service_.LevelCompletionStream().Subscribe([&late](std::int32_t level) { late.push_back(level); });
    EXPECT_EQ(late, levels_);

    // Done is done, even with other data.
    Activate(R"({"levels": {"command": "SendMarketingEvents", "userIds": [")" + device_ +
             R"("], "data": [40]}})");
    EXPECT_EQ(levels_.size(), 4u);
    EXPECT_EQ(completions_, 1);
}

TEST_F(RemoteActionsControlServiceTest, NothingRunsBeforeInitializeOrDuringALiveEvent) {
    const std::string commands =
        R"({"a": {"command": "SendMarketingEvents", "userIds": [")" + device_ + R"("], "data": [4]}})";
    // The activation of the start-up comes before the scene initialises the service.
    Activate(commands);
    EXPECT_TRUE(levels_.empty());

    service_.Initialize();
    events::EventsService::SetCurrentEventId("Event_1");
    Activate(commands);
    EXPECT_TRUE(levels_.empty());
    EXPECT_TRUE(record_.ReadOnly().CompletedCommandIDs().empty());

    events::EventsService::SetCurrentEventId("Main");
    Activate(commands);
    EXPECT_EQ(levels_, (std::vector<std::int32_t>{4}));
}

TEST_F(RemoteActionsControlServiceTest, TheCasesOfTheSignedInProfileReplaceTheOnesHeld) {
    service_.Initialize();
    Activate(R"({"a": {"command": "SendMarketingEvents", "userIds": [")" + device_ +
             R"("], "data": [4, 5]}})");
    ASSERT_EQ(service_.Cases().size(), 2u);

    const std::string server = R"([{"commandName":"SendMarketingEvents","data":"{\"level\":9}"}])";
    service_.SetRemoteActionsControlCaseCollectionSaveJson(server);
    EXPECT_EQ(service_.GetRemoteActionsControlCaseCollectionSaveJson(), server);
    // Signing in again with the same profile does not double them.
    service_.SetRemoteActionsControlCaseCollectionSaveJson(server);
    EXPECT_EQ(service_.Cases().size(), 1u);

    service_.SetRemoteActionsControlCaseCollectionSaveJson("[{broken");
    EXPECT_EQ(service_.Cases().size(), 1u);
    EXPECT_TRUE(log_.Contains("Exception for Deserialize List<RemoteActionsControlCase>: ", LogLevel::Error));

    service_.SetRemoteActionsControlCaseCollectionSaveJson("");
    EXPECT_TRUE(service_.Cases().empty());
}

TEST_F(RemoteActionsControlServiceTest, AValueThatIsNullIsReportedAndAMissingOneRunsNothing) {
    service_.Initialize();
    Activate("null");
    EXPECT_TRUE(log_.Contains("MotivatedTrafficCompensationConfigs not found!", LogLevel::Error));

    log_.Clear();
    client_.served.clear();
    auto activation = remote_.FetchAndActivate(true);
    RunFrame();
    ASSERT_TRUE(activation.IsCompleted());
    EXPECT_TRUE(levels_.empty());
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace tobrins::userdata
