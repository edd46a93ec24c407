/*
 * Defines the request, the response and the transaction that carry one attribution event to the
 * game server. The transaction keeps the user id and event name it was built with and copies them
 * into a new request whenever one is asked for. The Describe functions give reflection the members
 * of each type together with their external names.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"

namespace tobrins::server {

struct AppsFlyerEventRequest : TobrinsServerRequest {
    enum class PlatformName : std::int32_t { Unknown = 0, Android = 1, iOs = 2 };

    AppsFlyerEventRequest() : TobrinsServerRequest(Endpoints::AppsFlyerEvent) {}

    PlatformName Platform = PlatformName::Android;
    std::string AfId;
    std::string EventName;
    // Never set, so never sent.
    std::optional<std::string> EventParam;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AppsFlyerEventRequest>& type) {
        // The last argument is the external name, which can differ from the member's: `EventName`
        // goes under "name" and `EventParam` under "param".
        type.Name("AppsFlyerEventRequest")
            .Field("Platform", &AppsFlyerEventRequest::Platform, "afPlatform")
            .Field("AfId", &AppsFlyerEventRequest::AfId, "afId")
            .Field("EventName", &AppsFlyerEventRequest::EventName, "name")
            .Field("EventParam", &AppsFlyerEventRequest::EventParam, "param");
    }
};

// A free function in the enum's own namespace, so that argument-dependent lookup finds it through
// the builder's template argument. It is inline because several source files may include this
// header.
inline void Describe(platform::reflect::EnumBuilder<AppsFlyerEventRequest::PlatformName>& type) {
    type.Name("PlatformName")
        .Value("Unknown", AppsFlyerEventRequest::PlatformName::Unknown)
        .Value("Android", AppsFlyerEventRequest::PlatformName::Android)
        .Value("iOs", AppsFlyerEventRequest::PlatformName::iOs);
}

struct AppsFlyerEventResponse : TobrinsServerResponse {
    // Stays 0 when nothing fills it in.
    std::int64_t Time = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AppsFlyerEventResponse>& type) {
        type.Name("AppsFlyerEventResponse")
            .Base<TobrinsServerResponse>()
            .Field("Time", &AppsFlyerEventResponse::Time, "time");
    }
};

// Reports an attribution event ("server_level_{0}" of the level events) with the attribution
// SDK's user id, which the caller reads from its bridge.
class AppsFlyerEventTransaction final
    : public ServerTransaction<AppsFlyerEventRequest, AppsFlyerEventResponse> {
public:
    // The id comes first and the event name last; both are plain strings, so swapping them would
    // still compile.
    AppsFlyerEventTransaction(std::string appsFlyerId, TobrinsServer& server, ServerContext& context,
                              std::string eventName)
        : ServerTransaction(server, context),
          afId_(std::move(appsFlyerId)),
          eventName_(std::move(eventName)) {}

    // Copies the strings instead of moving them, so a repeated call builds an equal request.
    AppsFlyerEventRequest CreateRequest() const override {
        AppsFlyerEventRequest request;
        request.AfId = afId_;
        request.EventName = eventName_;
        return request;
    }

private:
    std::string afId_;
    std::string eventName_;
};

}  // namespace tobrins::server
