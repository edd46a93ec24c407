/*
 * Serves one in-memory rating through four handlers on the loopback peer. The handlers run on the
 * peer's threads while a test calls the setters and State(), so both sides meet in one block of
 * state under one mutex. A shared wrapper parses the request, lets the endpoint's own step change
 * the state or refuse, then builds the reply from what is now held. The handlers reach that block
 * through a weak pointer, so the peer may outlive this object.
 */
#include "server/peer/KeysAndCrownsRoutes.h"

#include <mutex>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace tobrins::server::testing {

struct KeysAndCrownsRoutes::Shared {
    mutable std::mutex mutex;
    Snapshot state;
    std::int64_t startedAt = 0;
    // Per endpoint, how long its answers wait.
    std::map<std::string, int> delays;

    // Under the lock.
    std::string Answer() const {
        // Reads several fields that have to agree with each other, so the caller keeps the mutex
        // from the change until the text is built.
        nlohmann::json answer;
        answer["keysAndCrowns"]["last"] = {{"id", state.EventId},
                                           {"startedAt", state.EventId.empty() ? 0 : state.StartedAt},
                                           {"scores", state.Scores}};
        answer["keysAndCrowns"]["rating"] = {{"triesCount", 1}, {"list", state.Others}};
        return answer.dump();
    }
};

KeysAndCrownsRoutes::KeysAndCrownsRoutes(LoopbackGameServer& peer, std::int64_t startedAt)
    : shared_(std::make_shared<Shared>()) {
    shared_->startedAt = startedAt;
    // A strong pointer here would keep the state alive for as long as the peer holds the routes;
    // with a weak one, they answer 503 once this object is gone.
    const std::weak_ptr<Shared> weak = shared_;
    using Request = LoopbackGameServer::Request;
    using Reply = LoopbackGameServer::Reply;
    auto route = [weak](auto change) {
        return [weak, change](const Request& request) -> Reply {
            const std::shared_ptr<Shared> shared = weak.lock();
            if (!shared) {
                return LoopbackGameServer::Status(503, "the rating is gone");
            }
            // With exceptions off, a malformed body parses to a discarded value, which is not an
            // object; p is then an empty object and the steps fall back on their defaults.
            const nlohmann::json body = nlohmann::json::parse(request.Body, nullptr, false);
            const nlohmann::json p =
                body.is_object() && body.contains("p") ? body["p"] : nlohmann::json::object();
            const std::lock_guard lock(shared->mutex);
            // An empty optional means the step accepted the request and the full state is the
            // answer.
            std::optional<Reply> refusal = change(*shared, p);
            Reply reply = refusal ? std::move(*refusal) : LoopbackGameServer::Json(shared->Answer());
            const auto delay = shared->delays.find(request.Endpoint);
            // Only the number is set here; the peer does the waiting after this handler has
            // returned and released the lock, so State() shows the change before the client gets
            // its answer.
            reply.DelayMilliseconds = delay == shared->delays.end() ? 0 : delay->second;
            return reply;
        };
    };
    peer.On("keysAndCrowns/start", route([](Shared& shared, const nlohmann::json& p) -> std::optional<Reply> {
                shared.state.EventId = p.value("eventId", std::string());
                shared.state.StartedAt = shared.startedAt;
                shared.state.Scores = 0;
                return std::nullopt;
            }));
    peer.On(
        "keysAndCrowns/update", route([](Shared& shared, const nlohmann::json& p) -> std::optional<Reply> {
            const std::int32_t scores = p.value("scores", 0);
            // Only equality is refused, so a lower score is accepted. Right after a start the held
            // score is 0, so an update with 0, or with no "scores", is refused. With 5 held,
            // another 5 gets the error with params {"scores": "5"}, the number as a string.
            if (scores == shared.state.Scores) {
                Reply refusal = LoopbackGameServer::ServerError("TheSameScoreException", "The same score");
                nlohmann::json error = nlohmann::json::parse(refusal.Body);
                error["error"]["params"] = {{"scores", std::to_string(shared.state.Scores)}};
                refusal.Body = error.dump();
                return refusal;
            }
            shared.state.Scores = scores;
            return std::nullopt;
        }));
    // Others and the delays survive a finish; only the player's own event is cleared.
    peer.On("keysAndCrowns/finish", route([](Shared& shared, const nlohmann::json&) -> std::optional<Reply> {
                shared.state.EventId.clear();
                shared.state.StartedAt = 0;
                shared.state.Scores = 0;
                return std::nullopt;
            }));
    peer.On("keysAndCrowns/get",
            route([](Shared&, const nlohmann::json&) -> std::optional<Reply> { return std::nullopt; }));
}

KeysAndCrownsRoutes::~KeysAndCrownsRoutes() = default;

void KeysAndCrownsRoutes::SetOthers(std::map<std::string, std::int32_t> others) {
    const std::lock_guard lock(shared_->mutex);
    shared_->state.Others = std::move(others);
}

void KeysAndCrownsRoutes::DelayAnswers(const std::string& endpoint, int milliseconds) {
    const std::lock_guard lock(shared_->mutex);
    // The key must be the full endpoint name, as the peer passes it to the handler. Zero makes the
    // answers immediate again.
    shared_->delays[endpoint] = milliseconds;
}

KeysAndCrownsRoutes::Snapshot KeysAndCrownsRoutes::State() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->state;
}

}  // namespace tobrins::server::testing
