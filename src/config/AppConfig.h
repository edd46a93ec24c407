#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The settings of the application itself. Unlike the balance configs, a document must give every
// member but the optional ones (the game server's address and shared values, the collector's and
// the remote configuration's addresses, the deep-link hosts, the store page): a missing one fails
// the read with a JsonError that names it, because a silent default here (a zero fetch time-out, a
// zero frame rate) would break the start without saying why.
class AppConfig {
public:
    std::int32_t TargetFps = 0;
    std::uint64_t RemoteConfigsFetchTimeoutInMilliseconds = 0;
    std::uint64_t RemoteConfigsMinimumFetchInternalInMilliseconds = 0;
    std::int64_t RemoteConfigsCacheExpirationTimeInMinutes = 0;
    platform::json::OrderedMap<std::string, platform::json::Value> RemoteConfigsDefaultParams;
    std::int64_t RemoteConfigsForceUpdateCheckInMinutes = 0;
    std::string AddressablesRemoteUpdateVersion;
    // The event number from which the newer segmentation of events applies.
    std::int32_t EventIdToStartNewSegmentationLogic = 0;
    std::int32_t ServerRemoteConfigsRequestIntervalInMinutes = 0;
    // The ad-quality service's application key for the iOS build, unless the balance parameters
    // give another.
    std::string AdQualityAppKeyIOS;
    // The game server's base address (ending in "/api/"). The one member a document may leave out:
    // without it the game runs offline.
    std::string GameServerUri;
    // What the client shares with the game server to prove its requests: the text after the device
    // id in a device login's key, and the factors of a crowns update's sign. Optional like the
    // address (empty or 0 without one); the values live in the content, never in the code.
    std::string GameServerAuthKeySalt;
    std::int32_t GameServerSignCrownsFactor = 0;
    std::int32_t GameServerSignUserIdFactor = 0;
    // Where the own analytics client posts its batches. Optional too: without it events stay
    // stored on the device.
    std::string AnalyticsCollectorUri;
    // The address of the remote configuration's document of values. Optional too: without it no
    // fetch succeeds and the defaults of remoteConfigsDefaultParams hold.
    std::string RemoteConfigsUri;
    // The hosts links that open the game are told apart by: the game's own web domain (links with
    // a traffic-source code) and the social network's test host of install links. Optional too:
    // without one no link matches it.
    std::string DeepLinkWebDomain;
    std::string DeepLinkFacebookTestHost;
    // The game's page in the store, opened when the player agrees to rate the game on a platform
    // without a review flow inside the game. Optional too: without one nothing opens.
    std::string StorePageUri;

    static void Describe(platform::reflect::TypeBuilder<AppConfig>& type);
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::AppConfig)
