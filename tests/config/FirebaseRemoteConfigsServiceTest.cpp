/*
 * Drives the remote config service through fakes for the client, the network, the pause event and
 * the frame loop, and checks when it fetches, when it activates and what it announces. Fetching
 * and activating are separate steps: fetched values stay invisible until an activation, and the
 * update stream fires on activation. The tests set the fakes first, trigger the service by a
 * start, a resume, a timer or a direct call, then run frames so that pending tasks can move on.
 * The counters in the fake client and in the fixture are cumulative, so the expected numbers
 * include the fetch and the update of the start.
 */
#include "config/FirebaseRemoteConfigsService.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RemoteConfigTestSupport.h"
#include "config/FirebaseInitialArgument.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Event.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::config {
namespace {

using platform::log::LogLevel;
using test_support::AppConfigFiles;
using test_support::FakeRemoteConfigClient;
using test_support::SwitchableNetwork;

// The members are declared in the order they depend on each other: the provider is made from the
// files, and the service takes the network, pause event, provider and client, so it has to come
// last.
class FirebaseRemoteConfigsServiceTest : public platform::task::FrameLoopFixture {
protected:
    explicit FirebaseRemoteConfigsServiceTest(std::string document = AppConfigFiles::Document())
        : files_(std::move(document)) {
        client_.served = {{"android_build_number", "120"}};
        // Subscribed before any start, so the update announced by the first activation is counted
        // too.
        service_.OnRemoteConfigUpdateStream().Subscribe([this] { ++updates_; });
    }

    // One frame is enough for a start here, because the fake client answers at once unless told to
    // hold its fetches. GetResult rethrows a failure of the start, which completion alone would
    // not reveal.
    void Start(bool sequential) {
        auto start = service_.Initialize(std::make_shared<const FirebaseInitialArgument>(sequential));
        RunFrame();
        ASSERT_TRUE(start.IsCompleted());
        start.GetResult();
    }
    // A resume is a pause followed by its end; both events are needed, as the service is told of
    // each change through the same event.
    void Resume() {
        pause_.Invoke(true);
        pause_.Invoke(false);
    }

    platform::log::ScopedLogCapture log_;
    AppConfigFiles files_;
    AppConfigProvider provider_ = files_.Make();
    SwitchableNetwork network_;
    platform::reactive::Event<bool> pause_;
    FakeRemoteConfigClient client_;
    FirebaseRemoteConfigsService service_{network_, pause_, provider_, client_};
    int updates_ = 0;
};

TEST_F(FirebaseRemoteConfigsServiceTest, ASequentialStartOnlineFetchesActivatesAndAnnouncesOnce) {
    Start(true);

    EXPECT_EQ(client_.fetches, 1);
    EXPECT_EQ(updates_, 1);
    RemoteValue value;
    ASSERT_TRUE(service_.TryGetRemoteValue("android_build_number", value));
    EXPECT_EQ(value.Text, "120");
    EXPECT_EQ(client_.settings.FetchTimeoutInMilliseconds, 1500U);
    EXPECT_EQ(client_.lastCacheExpiration, std::chrono::minutes(12));
}

TEST_F(FirebaseRemoteConfigsServiceTest, ASequentialStartOfflineFetchesNothingAndIsNotDelayed) {
    network_.reachable = false;
    client_.status = RemoteFetchStatus::Success;
    client_.fetched = std::map<std::string, std::string>{{"earlier", "1"}};

    // Calls Initialize directly instead of Start, because Start runs a frame and would hide a
    // delay.
    auto start = service_.Initialize(std::make_shared<const FirebaseInitialArgument>(true));

    EXPECT_TRUE(start.IsCompleted());
    EXPECT_EQ(client_.fetches, 0);
    // What an earlier fetch brought takes effect.
    EXPECT_EQ(updates_, 1);
    EXPECT_EQ(service_.GetValue("earlier").Text, "1");
}

TEST_F(FirebaseRemoteConfigsServiceTest, OnlyAFetchedAndActivatedValueCountsAsRemote) {
    Start(true);

    RemoteValue value;
    // The out value is filled even when the answer is false: a default reports its own source and
    // text, and only the return value says that it is not remote.
    EXPECT_FALSE(service_.TryGetRemoteValue("only_default", value));
    EXPECT_EQ(value.Source, RemoteValueSource::Default);
    EXPECT_EQ(value.Text, "d");
    EXPECT_FALSE(service_.TryGetRemoteValue("nowhere", value));
    EXPECT_EQ(value.Source, RemoteValueSource::Static);

    // An exception from the client does not reach the caller. It turns into false, an empty text
    // and a logged error, even for a key that was remote a moment ago.
    client_.throwOnGet = true;
    EXPECT_FALSE(service_.TryGetRemoteValue("android_build_number", value));
    EXPECT_TRUE(value.Text.empty());
    EXPECT_TRUE(log_.Contains("Firebase Remote Configs> Cannot get value from Firebase Remote Configs: ",
                              LogLevel::Error));
}

// A fetch that failed, is still pending or cannot be told activates nothing and stays silent.
TEST_F(FirebaseRemoteConfigsServiceTest, ALastFetchThatDidNotSucceedActivatesNothing) {
    // In the unreadable case the status would be Success, so the throw alone is what keeps the
    // activation from happening.
    struct Case {
        const char* name;
        RemoteFetchStatus status;
        bool throwOnStatus;
    };
    for (const Case& each : {Case{"failure", RemoteFetchStatus::Failure, false},
                             Case{"pending", RemoteFetchStatus::Pending, false},
                             Case{"unreadable", RemoteFetchStatus::Success, true}}) {
        SCOPED_TRACE(each.name);
        client_.status = each.status;
        client_.throwOnStatus = each.throwOnStatus;
        // Counts are taken anew in each round, so that every case is judged by its own change.
        const int activations = client_.activations;
        const int updates = updates_;

        auto activation = service_.ActivateConfigs();
        RunFrame();

        EXPECT_TRUE(activation.IsCompleted());
        EXPECT_EQ(client_.activations, activations);
        EXPECT_EQ(updates_, updates);
    }
    EXPECT_TRUE(log_.Contains("ActivateConfigs was unsuccessful\nLastFetchStatus: Pending"));
    EXPECT_TRUE(log_.Contains("ActivateConfigs lastFetchStatus error."));
}

TEST_F(FirebaseRemoteConfigsServiceTest, AResumeOfflineActivatesAtOnceAndFetchesWhenTheNetworkIsBack) {
    Start(true);
    network_.reachable = false;
    client_.served = {{"android_build_number", "121"}};

    Resume();
    RunFrames(5);

    // One update from the start and one from the resume, which activates without waiting for the
    // network.
    EXPECT_EQ(updates_, 2);
    EXPECT_EQ(client_.fetches, 1);
    // A fetch that only waits for the network does not count as in progress, otherwise it would
    // block others.
    EXPECT_FALSE(service_.FetchInProgress());

    network_.reachable = true;
    RunFrames(2);
    EXPECT_EQ(client_.fetches, 2);
    // Fetched in the background: it takes effect at the next activation.
    EXPECT_EQ(service_.GetValue("android_build_number").Text, "120");
    // The second resume activates what the background fetch brought, so 120 gives way to 121.
    Resume();
    RunFrame();
    EXPECT_EQ(service_.GetValue("android_build_number").Text, "121");
}

TEST_F(FirebaseRemoteConfigsServiceTest, AFetchWaitingForTheNetworkHoldsNoOtherFetchBack) {
    Start(true);
    network_.reachable = false;
    Resume();
    Resume();
    RunFrames(3);
    ASSERT_EQ(client_.fetches, 1);

    // The network is back and the timed fetch comes before the waiting one has seen it.
    network_.reachable = true;
    // No frame runs between the return of the network and this call, so the waiting fetch has had
    // no chance to go first.
    auto timed = service_.FetchDataAsyncAndActivate();
    EXPECT_EQ(client_.fetches, 2);
    RunFrames(3);

    EXPECT_TRUE(timed.IsCompleted());
    // The waiting fetch finds the values fetched already, and the two resumes waited as one.
    EXPECT_EQ(client_.fetches, 2);
    // One update from the start, one from each of the two resumes and one from the timed fetch
    // make four.
    EXPECT_EQ(updates_, 4);
}

TEST_F(FirebaseRemoteConfigsServiceTest, OneFetchAtATimeAndNoneWhileInTheBackground) {
    Start(true);
    client_.holdFetches = true;

    auto slow = service_.FetchDataAsync({}, true);
    // Refused while the first is held: it completes at once without reaching the client, so the
    // count stays at two, the start's fetch and the slow one.
    auto second = service_.FetchDataAsync({}, true);
    EXPECT_TRUE(service_.FetchInProgress());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(client_.fetches, 2);

    bool completed = false;
    client_.ReleaseFetches();
    RunFrame();
    EXPECT_TRUE(slow.IsCompleted());
    EXPECT_FALSE(service_.FetchInProgress());

    client_.holdFetches = false;
    pause_.Invoke(true);
    auto paused = service_.FetchDataAsync([&] { completed = true; }, true);
    EXPECT_TRUE(paused.IsCompleted());
    // The completion callback is not run for a fetch refused in the background, though its task
    // completes.
    EXPECT_FALSE(completed);
    EXPECT_EQ(client_.fetches, 2);
}

TEST_F(FirebaseRemoteConfigsServiceTest, TheTimerFetchesWhenOnlineAndActivatesAfterTheFetch) {
    Start(false);
    const int fetches = client_.fetches;
    const int updates = updates_;

    // Fourteen steps of 60 stay short of the period and two more pass it, so exactly one fetch
    // falls into the sixteen.
    RunFrames(14, 60.0);
    EXPECT_EQ(client_.fetches, fetches);
    RunFrames(2, 60.0);

    EXPECT_EQ(client_.fetches, fetches + 1);
    EXPECT_EQ(updates_, updates + 1);

    network_.reachable = false;
    // As long a stretch as the one that brought a fetch before, now without a network.
    RunFrames(16, 60.0);
    EXPECT_EQ(client_.fetches, fetches + 1);
}

// The document is read when the provider member is built, so another period needs its own fixture
// and cannot be set inside a test.
class FirebaseRemoteConfigsServiceWithoutPeriodTest : public FirebaseRemoteConfigsServiceTest {
protected:
    FirebaseRemoteConfigsServiceWithoutPeriodTest()
        : FirebaseRemoteConfigsServiceTest(AppConfigFiles::Document(0)) {}
};

TEST_F(FirebaseRemoteConfigsServiceWithoutPeriodTest, APeriodOfZeroStartsNoTimer) {
    Start(true);

    RunFrames(100, 60.0);

    EXPECT_EQ(client_.fetches, 1);
    EXPECT_TRUE(log_.Contains("The period of the timed fetch is 0 minutes", LogLevel::Warning));
}

}  // namespace
}  // namespace tobrins::config
