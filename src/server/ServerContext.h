#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "config/IServerRemoteConfigsResponse.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "server/KeysAndCrowns.h"
#include "server/ScoreUpdate.h"
#include "server/ServerContextHistory.h"
#include "server/ServerState.h"
#include "server/Session.h"

namespace tobrins::server {

// The connection state: observable, and set and compared as the plain state it holds.
class ConnectionStateProperty : public platform::reactive::ReactiveProperty<ServerState> {
public:
    using ReactiveProperty::ReactiveProperty;

    ConnectionStateProperty& operator=(ServerState value) {
        SetValue(value);
        return *this;
    }
    friend bool operator==(const ConnectionStateProperty& property, ServerState value) {
        return property.Value() == value;
    }
};

// What the game knows about its session with the game server. One lives for the whole run; the
// transactions write it, the rating and analytics read and watch it. Nothing of it is saved.
class ServerContext {
public:
    // `crowns` gives the player's crowns for the history's records.
    explicit ServerContext(ServerContextHistory::CrownsSource crowns = {}) : History(std::move(crowns)) {}
    ServerContext(const ServerContext&) = delete;
    ServerContext& operator=(const ServerContext&) = delete;

    // Replaced as a whole after each keys-and-crowns answer, never edited in place.
    platform::reactive::ReactiveProperty<server::KeysAndCrowns> KeysAndCrowns;
    ConnectionStateProperty ConnectionState{ServerState::Undefined};
    ServerContextHistory History;

    // The access token that requests carry; none until sign-in. Never logged nor recorded.
    std::optional<std::string> AuthToken;
    // The version of the player's profile on the server.
    std::int64_t DataVersion = 1;
    server::Session Session = Session::Null();
    // Session start time to the server's session index.
    std::map<std::int64_t, std::int64_t> SessionIndexes;

    // The id of the current server session, sent as "Sid": 0 while none is known.
    std::int64_t CurrentSessionId() const { return Session.Id; }
    // A multi-session error ends the session: later requests carry "Sid" 0 until the next start.
    void ResetSession() { Session = Session::Null(); }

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

    // Called by every transaction before its request goes out.
    template <typename TRequest>
    void RecordRequest(const TRequest& request) {
        History.AddRequest(request);
    }

    // Called by every transaction after its answer was read: the answer is recorded; the
    // keys-and-crowns state it carries replaces the context's (unless a game start asks not to),
    // with the change of the last event's score recorded; remote configs are published.
    template <typename TRequest, typename TResponse>
    void RecordResponse(const TRequest& request, const TResponse& response) {
        History.AddResponse(response);
        if constexpr (requires { response.GetKeysAndCrowns(); }) {
            bool update = true;
            if constexpr (requires { request.IsNeedUpdateServerContext; }) {
                update = request.IsNeedUpdateServerContext;
            }
            if (update) {
                ReplaceKeysAndCrowns(response.GetKeysAndCrowns(), 1);
            }
        }
        if constexpr (std::is_base_of_v<config::IServerRemoteConfigsResponse, TResponse>) {
            if (!response.Error) {
                NotifyRemoteConfigResponse(response);
            }
        }
    }

    // Replaces the keys-and-crowns state and records the change of the last event's score as a
    // ScoreUpdate of the source.
    void ReplaceKeysAndCrowns(server::KeysAndCrowns next, std::int32_t source);

    // The state as a failure's diagnostic entry "Context" (indented JSON): never the access token.
    std::string DescribeForDiagnostics() const;

private:
    std::int32_t userId_ = 0;
    platform::reactive::Subject<std::int32_t> userIdChanged_;
    platform::reactive::Subject<const config::IServerRemoteConfigsResponse*> remoteConfigResponse_;
};

}  // namespace tobrins::server
