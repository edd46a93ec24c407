#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "userdata/GameSaveAnalyticsData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::server {

// Where the install came from, read once per player from the links the game is opened with, so
// that the next profile save carries it. A later link replaces data not yet sent; once sent,
// links change nothing.
class SaveProfileAnalyticsProvider {
public:
    // `links`: every link that reaches the deep-link handling; `webDomain`: the game's own web
    // domain, read when a link comes.
    SaveProfileAnalyticsProvider(platform::reactive::Observable<std::string> links,
                                 userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                                 std::function<std::string()> webDomain);
    ~SaveProfileAnalyticsProvider();
    SaveProfileAnalyticsProvider(const SaveProfileAnalyticsProvider&) = delete;
    SaveProfileAnalyticsProvider& operator=(const SaveProfileAnalyticsProvider&) = delete;

    // The install data of one link; a link that does not parse gives empty fields.
    static userdata::GameSaveAnalyticsData Read(std::string_view link, std::string_view webDomain);

    void Dispose() { subscriptions_.Dispose(); }

private:
    void OnLink(const std::string& link);

    userdata::IUserDataProxy<userdata::StatisticsData>& statistics_;
    std::function<std::string()> webDomain_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::server
