/*
 * Turns each incoming link into install data held in the player's statistics. The constructor
 * subscribes OnLink, which asks Read to pick the fields out of the link, stores the result and
 * requests a save. Once the statistics say the data was sent, OnLink leaves them untouched.
 */
#include "server/SaveProfileAnalyticsProvider.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "server/DeepLinkUrl.h"

namespace tobrins::server {
namespace {

std::string SaveProfileAnalyticsFirst(const std::optional<DeepLinkUrl>& url,
                                      std::initializer_list<const char*> names) {
    if (!url) {
        return {};
    }
    // The order of names is their priority, and an empty value counts as missing: with "c" empty
    // and "campaign" set to "spring", the result is "spring".
    for (const char* name : names) {
        std::string value = url->FirstValue(name);
        if (!value.empty()) {
            return value;
        }
    }
    return {};
}

}  // namespace

SaveProfileAnalyticsProvider::SaveProfileAnalyticsProvider(
    platform::reactive::Observable<std::string> links,
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics, std::function<std::string()> webDomain)
    : statistics_(statistics), webDomain_(std::move(webDomain)) {
    // The handler captures this and uses both other members, so it is subscribed only after they
    // are initialised, and the destructor disposes the subscription.
    subscriptions_.Add(links.Subscribe([this](const std::string& link) { OnLink(link); }));
}

SaveProfileAnalyticsProvider::~SaveProfileAnalyticsProvider() {
    subscriptions_.Dispose();
}

userdata::GameSaveAnalyticsData SaveProfileAnalyticsProvider::Read(std::string_view link,
                                                                   std::string_view webDomain) {
    const std::optional<DeepLinkUrl> url = DeepLinkUrl::Parse(link);
    userdata::GameSaveAnalyticsData data;
    data.CountryCode.clear();
    // The raw link is kept even when parsing fails.
    data.ReferrerData = std::string(link);
    data.Source.MediaSource = SaveProfileAnalyticsFirst(url, {"media_source"});
    data.Source.Campaign = SaveProfileAnalyticsFirst(url, {"c", "campaign"});
    data.Source.AdSet = SaveProfileAnalyticsFirst(url, {"adset", "af_adset"});
    data.Source.SiteId = SaveProfileAnalyticsFirst(url, {"siteid", "af_siteid", "site_id"});
    data.Source.Targeting = SaveProfileAnalyticsFirst(url, {"af_ad"});
    // The check of url comes first because IsOnDomain may be reached only through a parsed link.
    data.FromTavix = url && url->IsOnDomain(webDomain);
    return data;
}

void SaveProfileAnalyticsProvider::OnLink(const std::string& link) {
    if (statistics_.ReadOnly().IsGameSaveAnalyticsSent) {
        return;
    }
    // An empty std::function would throw when called, so a missing domain source gives an empty
    // domain instead.
    statistics_.ReadWrite().GameSaveAnalyticsData = Read(link, webDomain_ ? webDomain_() : std::string());
    statistics_.RequestSave();
}

}  // namespace tobrins::server
