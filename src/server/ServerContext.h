#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/json/Value.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "server/KeysAndCrowns.h"
#include "server/ServerContextHistory.h"
#include "server/ServerState.h"
#include "server/Session.h"

namespace tobrins::config {
class IServerRemoteConfigsResponse;
}

namespace tobrins::server {

// What the game knows about its session with the game server. One lives for the whole run; the
// transactions write it, the rating and analytics read and watch it. Nothing of it is saved.
class ServerContext {
public:
    explicit ServerContext(ServerContextHistory::CrownsSource crowns = {}) : History(std::move(crowns)) {}
    ServerContext(const ServerContext&) = delete;
    ServerContext& operator=(const ServerContext&) = delete;

    // Replaced as a whole after each keys-and-crowns answer (SetValueAndForceNotify), never edited
    // in place.
    platform::reactive::ReactiveProperty<server::KeysAndCrowns> KeysAndCrowns;
    platform::reactive::ReactiveProperty<ServerState> ConnectionState{ServerState::Undefined};
    ServerContextHistory History;

    // The access token that requests carry; empty until sign-in. Never logged nor recorded.
    std::string AuthToken;
    // The version of the player's profile on the server.
    std::int64_t DataVersion = 1;
    server::Session Session = Session::Null();
    // Session start time to the server's session index.
    std::map<std::int64_t, std::int64_t> SessionIndexes;

    // The player's id on the server, 0 until the first successful game start. Setting another
    // value publishes it; setting the same one publishes nothing.
    std::int32_t UserId() const { return userId_; }
    void SetUserId(std::int32_t value);
    std::int32_t ServerUid() const { return userId_; }
    platform::reactive::Observable<std::int32_t> ServerIdValueChanged() const {
        return userIdChanged_.AsObservable();
    }

    // Answers that carry the server's remote configuration; the object lives only while the
    // subscribers run.
    platform::reactive::Observable<const config::IServerRemoteConfigsResponse*> OnRemoteConfigResponse()
        const {
        return remoteConfigResponse_.AsObservable();
    }
    void NotifyRemoteConfigResponse(const config::IServerRemoteConfigsResponse& response) {
        remoteConfigResponse_.OnNext(&response);
    }

    // The state for a failed request's diagnostics: everything but the access token.
    platform::json::Value DiagnosticData() const;

private:
    std::int32_t userId_ = 0;
    platform::reactive::Subject<std::int32_t> userIdChanged_;
    platform::reactive::Subject<const config::IServerRemoteConfigsResponse*> remoteConfigResponse_;
};

}  // namespace tobrins::server
