/*
 * Drives a CampaignManager without a network: statistics live in memory, a map and an optional
 * stand for the two campaign sources, and subjects send the later notifications. The fixture wires
 * these in as lambdas and streams, and collects what the manager does in vectors that the tests
 * compare in order. Sources are read when the manager asks, so a test fills them first and then
 * calls Initialize or fires a stream. Once a campaign is stored, further answers must leave the
 * record and the vectors as they were.
 */
#include "server/CampaignManager.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "server/SessionTestRecords.h"

namespace tobrins::server {
namespace {

using testing::SessionTestProxy;

// The attribution data, the server's answer and what the manager sets off, all under the test's hand.
class CampaignManagerTest : public ::testing::Test {
protected:
    CampaignManagerTest() {
        CampaignAttribution attribution;
        attribution.TryGetParamByName = [this](const std::string& name) {
            // Looked up at each call, so a test can change conversion_ after the manager was
            // built. A name the map lacks gives an empty string, not an error.
            const auto found = conversion_.find(name);
            return found != conversion_.end() ? found->second : std::string();
        };
        attribution.ConversionDataSuccessed = conversionSuccess_;
        attribution.ConversionDataFailed = conversionFailed_;
        attribution.ConversionDataInvalidResult = invalidResult_;
        CampaignFromServer fromServer;
        fromServer.UserAppsFlyerData = [this] { return serverData_; };
        fromServer.CampaignStream = serverCampaign_;
        AccountAnalytics analytics;
        analytics.SendEvent = [this](const std::string& name, const AccountAnalytics::Parameters& parameters,
                                     bool appMetricaOnly) {
            // The flag becomes part of the text, so a comparison with events_ also checks which
            // events go to metrics only.
            events_.push_back(name + (appMetricaOnly ? " [metrics]" : ""));
            parameters_.push_back(parameters);
        };
        analytics.ReportError = [this](const std::string& group, const std::string& reason,
                                       const std::string&) {
            events_.push_back("error " + group + ": " + reason);
            // An empty set keeps parameters_ in step with events_; without it, Param(1, ...) after
            // an error would read the wrong event.
            parameters_.emplace_back();
        };
        // Filled by position: calls_ records the text and not the member, so each text has to
        // match the member it is given to.
        CampaignManagerHooks hooks{
            [this] { calls_.push_back("force save"); }, [this] { calls_.push_back("reload ab tests"); },
            [this] { calls_.push_back("reload configs"); }, [this] { calls_.push_back("ab tests event"); }};
        // The manager sits in an optional because its inputs have to be put together in this body
        // first. Subscribing right after, before a test can call Initialize, lets published_ catch
        // a campaign stored during Initialize.
        manager_.emplace(statistics_, attribution, fromServer, analytics, hooks);
        subscription_ = manager_->CampaignChangedStream().Subscribe(
            [this](const std::string& campaign) { published_.push_back(campaign); });
    }
    ~CampaignManagerTest() override {
        subscription_.Dispose();
        manager_->Dispose();
    }

    // Sets the answer the manager can ask for before pushing the same one on the stream, so that a
    // listener which reads serverData_ in reaction finds the new value.
    void ServerSays(const std::string& campaign, const std::string& mediaSource = "server_media") {
        UserAppsFlyer data;
        data.Campaign = campaign;
        data.MediaSource = mediaSource;
        serverData_ = data;
        serverCampaign_.OnNext(data);
    }
    const std::string& Stored() const { return statistics_.ReadOnly().SourceCampaign; }
    // Both at() calls throw when the event or the parameter is missing, so an absent parameter
    // cannot pass for an empty one.
    std::string Param(std::size_t event, const std::string& name) const {
        return parameters_.at(event).at(name).AsString();
    }

    platform::log::ScopedLogCapture capture_;
    SessionTestProxy<userdata::StatisticsData> statistics_;
    std::map<std::string, std::string> conversion_;
    platform::reactive::Subject<std::string> conversionSuccess_;
    platform::reactive::Subject<std::string> conversionFailed_;
    // Holds a verdict from the start, unlike the subjects above; one test checks that this first
    // one raises no event.
    platform::reactive::ReactiveProperty<CampaignAttribution::Result> invalidResult_{{}};
    std::optional<UserAppsFlyer> serverData_;
    platform::reactive::Subject<UserAppsFlyer> serverCampaign_;
    std::vector<std::string> events_;
    std::vector<AccountAnalytics::Parameters> parameters_;
    std::vector<std::string> calls_;
    std::vector<std::string> published_;
    // Declared after the subjects and vectors it works with, so that it is destroyed before them.
    std::optional<CampaignManager> manager_;
    platform::reactive::Disposable subscription_;
};

TEST_F(CampaignManagerTest, AtInitializeTheAttributionDataIsCheckedBeforeTheServersAndTheFirstNameWins) {
    conversion_ = {{"campaign", "af_campaign"},
                   {"media_source", "ads"},
                   {"adgroup_id", "g1"},
                   {"af_siteid", "s1"},
                   {"adset_id", "a1"}};
    // Both sources now name a campaign, so the stored name shows which was asked first.
    serverData_ = UserAppsFlyer{0, "server_media", "server_campaign"};

    manager_->Initialize();

    EXPECT_EQ(Stored(), "af_campaign");
    EXPECT_EQ(published_, std::vector<std::string>{"af_campaign"});
    // The absence of af_serverData shows that the server's answer was not used.
    EXPECT_EQ(events_, std::vector<std::string>{"af_conversionData"});
    EXPECT_EQ(Param(0, "media_source"), "ads");
    EXPECT_EQ(Param(0, "adgroup_id"), "g1");
    EXPECT_EQ(Param(0, "af_siteid"), "s1");
    EXPECT_EQ(Param(0, "adset_id"), "a1");
    // The order counts: the save comes before both reloads, and the event comes last.
    EXPECT_EQ(calls_, (std::vector<std::string>{"force save", "reload ab tests", "reload configs",
                                                "ab tests event"}));
    EXPECT_TRUE(capture_.Contains("CampaignManager> AF sdk Campaign: af_campaign"));

    // Later values of either source change nothing and send nothing.
    conversion_["campaign"] = "another";
    conversionSuccess_.OnNext("{}");
    ServerSays("server_campaign");
    EXPECT_EQ(Stored(), "af_campaign");
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_EQ(calls_.size(), 4u);
}

TEST_F(CampaignManagerTest, TheServersCampaignIsStoredWhenTheAttributionNamesNoneAndAnEmptyOneIsIgnored) {
    manager_->Initialize();
    EXPECT_TRUE(Stored().empty());
    ServerSays("");
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(events_.empty());

    // The empty answer must not end the watching: the next one is still taken.
    ServerSays("server_campaign", "server_media");

    EXPECT_EQ(Stored(), "server_campaign");
    // Index 0 below is the server event and index 1 the conversion event. The second carries the
    // server's campaign although the conversion map is empty, and adset_id, which no source gave,
    // is present as an empty string.
    EXPECT_EQ(events_, (std::vector<std::string>{"af_serverData", "af_conversionData"}));
    EXPECT_EQ(Param(0, "media_source"), "server_media");
    EXPECT_EQ(Param(1, "campaign"), "server_campaign");
    EXPECT_EQ(Param(1, "adset_id"), "");
    EXPECT_EQ(published_, std::vector<std::string>{"server_campaign"});
}

TEST_F(CampaignManagerTest, ALateConversionSuccessIsChecked) {
    manager_->Initialize();
    // The notification's payload is an empty JSON object; the name comes from the map, so the map
    // is filled before the stream fires.
    conversion_["campaign"] = "late";
    conversionSuccess_.OnNext("{}");
    EXPECT_EQ(Stored(), "late");
}

TEST_F(CampaignManagerTest, WithAStoredCampaignNothingIsWatched) {
    statistics_.ReadWrite().SourceCampaign = "stored";
    conversion_["campaign"] = "af_campaign";
    // With a campaign already stored, the sources still have news: the map and this verdict before
    // Initialize, a failure and a server answer after it. None may leave a trace.
    invalidResult_.SetValue({true, false, false, true});

    manager_->Initialize();
    conversionFailed_.OnNext("boom");
    ServerSays("server_campaign");

    EXPECT_EQ(Stored(), "stored");
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(published_.empty());
}

TEST_F(CampaignManagerTest, TheWatchedCampaignIsTracedStepByStep) {
    conversion_["campaign"] = CampaignManager::WatchedCampaign;

    manager_->Initialize();

    // The step events go to metrics only and surround the ordinary one: 2 and 3 come before
    // af_conversionData, 4 and 5 after it.
    EXPECT_EQ(events_,
              (std::vector<std::string>{"tmp_detectCampaign_2 [metrics]", "tmp_detectCampaign_3 [metrics]",
                                        "af_conversionData", "tmp_detectCampaign_4 [metrics]",
                                        "tmp_detectCampaign_5 [metrics]"}));
    EXPECT_EQ(Stored(), CampaignManager::WatchedCampaign);
}

TEST_F(CampaignManagerTest, FailedAndInvalidConversionDataAreReportedAndStoreNothing) {
    struct Case {
        CampaignAttribution::Result result;
        bool reported;
    };
    // The flags are positional. All false and all true raise nothing; the mixed row is the one
    // reported.
    const Case cases[] = {
        {{false, false, false, false}, false},
        {{true, true, true, true}, false},
        {{true, false, true, false}, true},
    };
    manager_->Initialize();
    ASSERT_TRUE(events_.empty()) << "the initial verdict is not received";
    for (const Case& c : cases) {
        events_.clear();
        parameters_.clear();
        invalidResult_.SetValue(c.result);
        // Fatal on purpose: the checks below index element 0, which a missing event would leave
        // out of range.
        ASSERT_EQ(events_.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(events_[0], "af_FakeCampaign [metrics]");
            EXPECT_EQ(parameters_[0].at("has_InstallTime").AsBool(), c.result.HasInstallTimeData);
            EXPECT_EQ(parameters_[0].at("has_Campaign").AsBool(), c.result.HasCampaignData);
        }
    }
    events_.clear();
    // The empty reason leaves no entry, so the two failures give one error.
    conversionFailed_.OnNext("");
    conversionFailed_.OnNext("no data");
    EXPECT_EQ(events_, std::vector<std::string>{"error Af Conversion Failed: no data"});
    EXPECT_TRUE(Stored().empty());
}

// The replaying stream lets a listener that comes after the campaign was stored still have it.
TEST_F(CampaignManagerTest, ALateListenerStillGetsTheCampaign) {
    // The answer is there before Initialize, so the campaign is stored before the late listener
    // exists.
    ServerSays("server_campaign");
    manager_->Initialize();
    std::vector<std::string> late;
    const platform::reactive::Disposable subscription = manager_->CampaignChangedStream().Subscribe(
        [&late](const std::string& campaign) { late.push_back(campaign); });
    EXPECT_EQ(late, std::vector<std::string>{"server_campaign"});
    // The lambda refers to a local vector and the manager outlives this body, so the subscription
    // has to end here.
    subscription.Dispose();
}

}  // namespace
}  // namespace tobrins::server
