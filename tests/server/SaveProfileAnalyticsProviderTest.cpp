/*
 * Follows a deep link from its text to the install source kept for a later save. DeepLinkUrl takes
 * the link apart and decodes its query, Read picks the source fields from it and tells whether the
 * host belongs to the given domain, and a provider subscribed to a stream of links stores the
 * result in the statistics record until that record is marked as sent.
 */
#include "server/SaveProfileAnalyticsProvider.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/reactive/Subject.h"
#include "server/DeepLinkUrl.h"
#include "server/SessionTestRecords.h"

namespace tobrins::server {
namespace {

TEST(DeepLinkUrlTest, OnlyTheDomainAndItsSubdomainsMatch) {
    struct Case {
        const char* url;
        bool onDomain;
    };
    // Only the host counts, without user name, port or letter case. A subdomain must end at a dot:
    // go.TAVIX.test matches, while nottavix.test ends in the same letters and does not. The domain
    // inside a path or a query is no match either.
    for (const Case& c :
         {Case{"https://tavix.test/a?id=1", true}, Case{"https://go.TAVIX.test:443/?id=1", true},
          Case{"https://user@tavix.test", true}, Case{"https://tavix.test.evil.example/?id=1", false},
          Case{"https://nottavix.test/?id=1", false}, Case{"https://evil.example/tavix.test", false},
          Case{"https://evil.example/?h=tavix.test", false}}) {
        SCOPED_TRACE(c.url);
        const std::optional<DeepLinkUrl> url = DeepLinkUrl::Parse(c.url);
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->IsOnDomain("tavix.test"), c.onDomain);
        EXPECT_FALSE(url->IsOnDomain(""));
    }
    // A link needs a scheme before its "://", and a space within the scheme spoils it.
    for (const char* bad : {"", "tavix.test/?id=1", "://tavix.test", "ht tp://tavix.test"}) {
        EXPECT_FALSE(DeepLinkUrl::Parse(bad).has_value()) << bad;
    }
}

TEST(DeepLinkUrlTest, QueryValuesAreDecodedAndTheFirstNonEmptyOneCounts) {
    const std::optional<DeepLinkUrl> url =
        DeepLinkUrl::Parse("app://open/path?c=&campaign=Spring%20Sale&c=second&flag&x=a+b#c=fragment");
    ASSERT_TRUE(url.has_value());
    // The first c has no value and is passed over for the later c=second. The c after the #
    // belongs to the fragment and is not read.
    EXPECT_EQ(url->FirstValue("c"), "second");
    EXPECT_EQ(url->FirstValue("campaign"), "Spring Sale");
    EXPECT_EQ(url->FirstValue("x"), "a b");
    // A name without a value and a name that is missing give the same result, so a caller cannot
    // tell them apart.
    EXPECT_EQ(url->FirstValue("flag"), "");
    EXPECT_EQ(url->FirstValue("missing"), "");
}

TEST(SaveProfileAnalyticsProviderTest, ALinkFillsTheInstallSourceByTheFirstParameterOfEachField) {
    const userdata::GameSaveAnalyticsData data = SaveProfileAnalyticsProvider::Read(
        "https://www.tavix.test/"
        "i?media_source=fb&campaign=camp&c=short&af_adset=set&site_id=s3&af_siteid=s2&af_ad=ad1",
        "tavix.test");
    EXPECT_EQ(data.CountryCode, "");
    EXPECT_EQ(data.Source.MediaSource, "fb");
    // Preference goes by parameter name, not by position: campaign=camp stands first in the link,
    // yet c=short wins. In the same way af_siteid=s2 wins over the earlier site_id=s3.
    EXPECT_EQ(data.Source.Campaign, "short");
    EXPECT_EQ(data.Source.AdSet, "set");
    EXPECT_EQ(data.Source.SiteId, "s2");
    EXPECT_EQ(data.Source.Targeting, "ad1");
    EXPECT_TRUE(data.FromTavix);

    const userdata::GameSaveAnalyticsData broken =
        SaveProfileAnalyticsProvider::Read("not a link", "tavix.test");
    // Text that does not parse is still kept whole as referrer data, while the source fields stay
    // at their defaults.
    EXPECT_EQ(broken.ReferrerData, "not a link");
    EXPECT_EQ(broken.Source, userdata::InstallSource{});
    EXPECT_FALSE(broken.FromTavix);
}

TEST(SaveProfileAnalyticsProviderTest, LinksReplaceUnsentDataAndChangeNothingOnceItWasSent) {
    platform::reactive::Subject<std::string> links;
    testing::SessionTestRecords records;
    // No method of the provider is called below; it acts through the subscription it makes to the
    // links here.
    SaveProfileAnalyticsProvider provider(links.AsObservable(), records.statistics,
                                          [] { return std::string("tavix.test"); });

    links.OnNext("https://tavix.test/?media_source=first");
    links.OnNext("https://other.test/?media_source=second");
    ASSERT_TRUE(records.statistics.ReadOnly().IsAnalyticsReady());
    EXPECT_EQ(records.statistics.ReadOnly().GameSaveAnalyticsData->Source.MediaSource, "second");
    EXPECT_FALSE(records.statistics.ReadOnly().GameSaveAnalyticsData->FromTavix);
    // Each accepted link asks for the record to be saved, so two links make two requests, although
    // only the second one's data remains.
    EXPECT_EQ(records.statistics.requestedSaves, 2);

    // The state the record is in once a save has delivered the data: marked as sent and emptied.
    // The third link must not fill it again, and the number of requested saves stays at 2.
    records.statistics.ReadWrite().IsGameSaveAnalyticsSent = true;
    records.statistics.ReadWrite().GameSaveAnalyticsData.reset();
    links.OnNext("https://tavix.test/?media_source=third");
    EXPECT_FALSE(records.statistics.ReadOnly().GameSaveAnalyticsData.has_value());
    EXPECT_EQ(records.statistics.requestedSaves, 2);
}

}  // namespace
}  // namespace tobrins::server
