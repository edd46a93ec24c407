/*
 * Checks how CampaignsService decides whether the install campaign kept in the statistics matches
 * a list of campaign and group names. The groups come from the local config until the remote
 * container holds a value that is not the default, which then replaces it. The fixture runs the
 * real remote configuration classes over a fake client, and StartRemote feeds them the served
 * values. Further checks cover the announcement of each query and the text of its log line.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/CampaignsConfig.h"
#include "ads/CampaignsService.h"
#include "ads/ICampaignsConfigProvider.h"
#include "config/FirebaseInitialArgument.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/RemoteConfigTestSupport.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Event.h"
#include "platform/task/FrameLoopFixture.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {
namespace {

class CampaignsLocalConfig final : public ICampaignsConfigProvider {
public:
    const ads::CampaignsConfig& CampaignsConfig() const override { return config; }
    ads::CampaignsConfig config;
};

// The statistics record is its own read-only view.
class CampaignsStatistics final : public userdata::IStatisticsDataProvider,
                                  public userdata::IUserDataProxy<userdata::StatisticsData> {
public:
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return *this; }
    userdata::StatisticsData& ReadWrite() override { return record; }
    void SetReadWrite(userdata::StatisticsData value) override { record = std::move(value); }
    const userdata::StatisticsData& ReadOnly() const override { return record; }
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}

    userdata::StatisticsData record;
};

class CampaignsServiceTest : public platform::task::FrameLoopFixture {
protected:
    CampaignsServiceTest() {
        local_.config.Groups.insert_or_assign("G", std::vector<std::string>{"A", "B"});
        // A group that exists but has no members, so naming it can match nothing.
        local_.config.Groups.insert_or_assign("Empty", std::vector<std::string>{});
        // Done before any StartRemote, which one test calls twice on this same container.
        remote_.Keep<CampaignsConfig>(true);
    }

    // Starts the remote configuration with the values served.
    void StartRemote(std::map<std::string, std::string> values) {
        client_.served = std::move(values);
        // Both tasks are started before the frame runs, and the assertion below requires that one
        // frame completes them both.
        auto start = service_.Initialize(std::make_shared<const config::FirebaseInitialArgument>(true));
        auto fill = remote_.Initialize(nullptr);
        RunFrame();
        ASSERT_TRUE(start.IsCompleted() && fill.IsCompleted());
    }

    // Writes straight into the record that ReadOnly returns, so the next query sees the change
    // without any save.
    void SetInstallCampaign(const std::string& campaign) { statistics_.record.SourceCampaign = campaign; }

    platform::log::ScopedLogCapture log_;
    // From here on the order of declaration matters: provider_ is made from files_, service_ takes
    // the network, event, provider and client, remote_ takes service_, and campaigns_ comes last.
    // Moving one above what it is built from would hand out an object that does not exist yet.
    config::test_support::AppConfigFiles files_{config::test_support::AppConfigFiles::Document()};
    config::AppConfigProvider provider_ = files_.Make();
    config::test_support::SwitchableNetwork network_;
    platform::reactive::Event<bool> pause_;
    config::test_support::FakeRemoteConfigClient client_;
    config::FirebaseRemoteConfigsService service_{network_, pause_, provider_, client_};
    config::FirebaseRemoteConfigContainer remote_{service_};
    CampaignsLocalConfig local_;
    CampaignsStatistics statistics_;
    CampaignsService campaigns_{local_, statistics_, remote_};
};

TEST_F(CampaignsServiceTest, NamesAndGroupsMatchTheInstallCampaignExactly) {
    struct Case {
        std::string install;
        std::vector<std::string> names;
        bool active;
        std::string match;
    };
    // A match through a group reports the group's name, so A among G yields G, while a direct
    // match reports the campaign. B among B and G reports B, the earlier entry, although G holds
    // it too. Case matters, and an empty install campaign matches nothing, not even an empty name
    // in the list.
    const Case cases[] = {
        {"A", {"G"}, true, "G"},
        // A group's name is never taken for a campaign of its own.
        {"G", {"G"}, false, ""},
        {"A", {"A"}, true, "A"},
        {"a", {"A"}, false, ""},
        {"a", {"G"}, false, ""},
        {"B", {"X", "G"}, true, "G"},
        {"B", {"B", "G"}, true, "B"},
        {"A", {"Empty"}, false, ""},
        {"A", {}, false, ""},
        {"", {"G", ""}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.install + " among " + std::to_string(c.names.size()) + " names");
        SetInstallCampaign(c.install);
        // Filled beforehand to show that a miss empties the out parameter instead of leaving the
        // old text.
        std::string match = "stale";
        EXPECT_EQ(campaigns_.IsActive(c.names, match), c.active);
        EXPECT_EQ(match, c.match);
        EXPECT_EQ(campaigns_.IsActive(c.names), c.active);
    }
    SetInstallCampaign("B");
    // The overload for a single name looks into groups as well: B is found in G.
    EXPECT_TRUE(campaigns_.IsActive(std::string("G")));
    EXPECT_FALSE(campaigns_.IsActive(std::string("X")));
}

TEST_F(CampaignsServiceTest, EveryQueryIsAnnouncedOnceAndTheLogLineKeepsTheInstallCampaignOut) {
    int queries = 0;
    auto subscription =
        campaigns_.AnyQueryStream().Subscribe([&](const platform::reactive::Unit&) { ++queries; });
    SetInstallCampaign("");
    log_.Clear();
    // Without an install campaign the query is still announced, but it writes no log line.
    EXPECT_FALSE(campaigns_.IsActive(std::vector<std::string>{"G"}));
    EXPECT_EQ(queries, 1);
    EXPECT_TRUE(log_.Messages().empty());

    SetInstallCampaign("B-secret-campaign");
    local_.config.Groups.insert_or_assign("Paid", std::vector<std::string>{"B-secret-campaign"});
    EXPECT_TRUE(campaigns_.IsActive(std::vector<std::string>{"X", "Paid"}));
    EXPECT_EQ(queries, 2);
    ASSERT_EQ(log_.Messages().size(), 1U);
    const std::string& line = log_.Messages().front().text;
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the line begins with this text.
    EXPECT_EQ(
        line.rfind("CampaignsService> Is user has any of this company's and groups:\n[\"X\",\"Paid\"] \n as "
                   "source company. Result: True Current campaigns config:\n {",
                   0),
        0U)
        << line;
    // The config is part of the line, so only its groups' members may name the campaign.
    EXPECT_TRUE(log_.Contains("\"groups\""));
    subscription.Dispose();
}

TEST_F(CampaignsServiceTest, TheRemoteConfigCountsOnlyWhenItIsNotTheDefault) {
    SetInstallCampaign("R");
    // Nothing is served, so the remote value is the default one and the service hands out the
    // local config itself, as the equal addresses show.
    StartRemote({});
    EXPECT_EQ(campaigns_.CampaignsConfig().get(), &local_.config);
    EXPECT_FALSE(campaigns_.IsActive(std::vector<std::string>{"Remote"}));
    // R belongs to no local group and matches here as a plain campaign name.
    EXPECT_TRUE(campaigns_.IsActive(std::vector<std::string>{"G", "R"}));

    StartRemote({{"campaigns_config", R"({"groups": {"Remote": ["R"]}})"}});
    ASSERT_NE(campaigns_.CampaignsConfig().get(), &local_.config);
    std::string match;
    // G comes first in the list but does not hold R; the served group Remote does, so its name is
    // the match.
    EXPECT_TRUE(campaigns_.IsActive(std::vector<std::string>{"G", "Remote"}, match));
    EXPECT_EQ(match, "Remote");
    SetInstallCampaign("A");
    // The local groups are out of force now.
    EXPECT_FALSE(campaigns_.IsActive(std::vector<std::string>{"G"}));
}

}  // namespace
}  // namespace tobrins::ads
