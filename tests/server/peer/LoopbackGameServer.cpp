/*
 * Runs an HTTP server on its own listener thread and turns each POST under /api/ into a recorded
 * request, a chosen reply and a written response. A queued reply goes first, then the endpoint's
 * route, then a 404. Writing the reply also plays out its delay and its connection fault. Routes,
 * queue and records live apart from the HTTP server object, which is destroyed when the peer goes
 * offline and built anew on the same port when it returns.
 */
#include "server/peer/LoopbackGameServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

namespace tobrins::server::testing {

// The handlers installed on the HTTP server capture a pointer to this object, so it has to stay at
// one address and outlive the listener; Stop joins the thread before anything is destroyed.
struct LoopbackGameServer::State {
    // None while the peer is offline.
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int port = 0;

    void Install(httplib::Server& on);
    void Listen();
    void Stop();

    // Guards the fields below it, which the server's threads and the test both use. The server,
    // listener and port above are not covered, so GoOffline, GoOnline and destruction must not
    // overlap.
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Handler> routes;
    Handler getHandler;
    std::deque<Reply> nextReplies;
    std::vector<Request> received;
    std::size_t gets = 0;

    Reply Answer(const Request& request) {
        Handler handler;
        {
            const std::lock_guard lock(mutex);
            // Recorded before a reply is chosen, so requests that end in a queued reply or a 404
            // are in Received() too.
            received.push_back(request);
            if (!nextReplies.empty()) {
                Reply reply = std::move(nextReplies.front());
                nextReplies.pop_front();
                return reply;
            }
            const auto found = routes.find(request.Endpoint);
            if (found == routes.end()) {
                return Status(404, "no route for " + request.Endpoint);
            }
            // The handler is copied out and called without the lock. It may therefore call the
            // peer's own methods, such as Received(), which would otherwise lock the same
            // non-recursive mutex twice.
            handler = found->second;
        }
        return handler(request);
    }

    void Wait(int milliseconds) {
        std::unique_lock lock(mutex);
        // The wait releases the mutex, so other requests go on meanwhile. The predicate ignores
        // spurious wake-ups and returns at once if the peer is already stopping.
        stopping.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopped; });
    }

    void Write(const Reply& reply, httplib::Response& response) {
        if (reply.DelayMilliseconds > 0) {
            Wait(reply.DelayMilliseconds);
        }
        response.status = reply.Status;
        if (reply.Fault == ConnectionFault::None) {
            if (reply.ContentType.empty()) {
                // Setting the body directly avoids set_content, which would add a Content-Type
                // header.
                response.body = reply.Body;
            } else {
                response.set_content(reply.Body, reply.ContentType);
            }
            return;
        }
        if (reply.Fault == ConnectionFault::Chunked) {
            // The provider is called after Write has returned and the reply is gone, hence its own
            // copy of the body. A body of 40000 bytes goes out as 16384, 16384 and 7232; the next
            // call finds the offset at the end and finishes.
            response.set_chunked_content_provider(
                reply.ContentType, [body = reply.Body](std::size_t offset, httplib::DataSink& sink) {
                    constexpr std::size_t chunk = 16 * 1024;
                    if (offset >= body.size()) {
                        sink.done();
                        return true;
                    }
                    return sink.write(body.data() + offset, std::min(chunk, body.size() - offset));
                });
            return;
        }
        // The full length is announced but less is sent: for a 5-byte body, 2 bytes when
        // truncating and none when dropping.
        const std::size_t sent = reply.Fault == ConnectionFault::TruncateBody ? reply.Body.size() / 2 : 0;
        const std::string body = reply.Body;
        // An empty body is announced as 1 byte, so there is still something owed that the provider
        // can refuse.
        response.set_content_provider(std::max<std::size_t>(body.size(), 1), reply.ContentType,
                                      [body, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset < sent) {
                                              sink.write(body.data(), sent);
                                          }
                                          // Refusing the rest closes the connection mid-answer.
                                          return false;
                                      });
    }
};

std::string LoopbackGameServer::Request::Header(const std::string& name) const {
    std::string key = name;
    // Keys were stored in lower case by Install, so the name is folded the same way. The cast
    // matters because tolower is undefined for negative char values. A missing header and an empty
    // one both give an empty string.
    std::ranges::transform(key, key.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    const auto found = Headers.find(key);
    return found == Headers.end() ? std::string() : found->second;
}

void LoopbackGameServer::State::Install(httplib::Server& on) {
    on.Post(R"(/api/(.+))", [this](const httplib::Request& in, httplib::Response& out) {
        Request request;
        // The captured part after /api/, slashes included: "/api/keysAndCrowns/start" gives
        // "keysAndCrowns/start".
        request.Endpoint = in.matches[1];
        request.Body = in.body;
        for (const auto& [name, value] : in.headers) {
            std::string key = name;
            std::ranges::transform(key, key.begin(), [](char c) {
                return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            });
            // For a repeated header the first value met is kept, since emplace does not overwrite.
            request.Headers.emplace(std::move(key), value);
        }
        Write(Answer(request), out);
    });
    on.Get(R"(/.*)", [this](const httplib::Request& in, httplib::Response& out) {
        Handler handler;
        {
            const std::lock_guard lock(mutex);
            // GETs are only counted; they do not enter the received list or use up queued replies.
            ++gets;
            handler = getHandler;
        }
        if (!handler) {
            out.set_content("{}", "application/json");
            return;
        }
        Request request;
        request.Endpoint = in.path;
        Write(handler(request), out);
    });
}

void LoopbackGameServer::State::Listen() {
    listener = std::thread([this] { server->listen_after_bind(); });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits until the accept loop runs, so that a Stop soon afterwards meets a running server.
    // After ten seconds it returns without an error.
    while (!server->is_running() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void LoopbackGameServer::State::Stop() {
    // Already offline, as when the destructor follows GoOffline.
    if (server == nullptr) {
        return;
    }
    server->stop();
    // The listener thread uses the server object, so it must have ended before the reset.
    if (listener.joinable()) {
        listener.join();
    }
    server.reset();
}

LoopbackGameServer::LoopbackGameServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server = std::make_unique<httplib::Server>();
    state.Install(*state.server);
    // Binding before the thread starts makes the port known, and BaseUri() usable, as soon as the
    // constructor returns. The number is kept for GoOnline.
    state.port = state.server->bind_to_any_port("127.0.0.1");
    if (state.port <= 0) {
        throw std::runtime_error("the loopback game server could not bind a port");
    }
    state.Listen();
}

LoopbackGameServer::~LoopbackGameServer() {
    {
        // Set under the mutex, so a delayed reply cannot check the flag and then miss the
        // notification. This comes before Stop, which would otherwise sit out the delay of a reply
        // in progress.
        const std::lock_guard lock(state_->mutex);
        state_->stopped = true;
    }
    state_->stopping.notify_all();
    state_->Stop();
}

void LoopbackGameServer::GoOffline() {
    state_->Stop();
}

void LoopbackGameServer::GoOnline() {
    State& state = *state_;
    if (state.server != nullptr) {
        return;
    }
    state.server = std::make_unique<httplib::Server>();
    // A new server object has no handlers of its own; they are installed before listening and read
    // the routes kept in the state.
    state.Install(*state.server);
    // The port was just given up; the system may take a moment before it lets it be bound again.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!state.server->bind_to_port("127.0.0.1", state.port)) {
        if (std::chrono::steady_clock::now() > giveUp) {
            throw std::runtime_error("the loopback game server could not bind its port again");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    state.Listen();
}

int LoopbackGameServer::Port() const {
    return state_->port;
}

std::string LoopbackGameServer::BaseUri() const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + "/api/";
}

void LoopbackGameServer::On(const std::string& endpoint, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    // A request that has already copied the previous handler still finishes with it.
    state_->routes[endpoint] = std::move(handler);
}

void LoopbackGameServer::OnGet(Handler handler) {
    const std::lock_guard lock(state_->mutex);
    // An empty handler brings back the default "{}" answer.
    state_->getHandler = std::move(handler);
}

void LoopbackGameServer::ReplyNext(Reply reply, int count) {
    const std::lock_guard lock(state_->mutex);
    for (int i = 0; i < count; ++i) {
        // Appended behind what is already queued: two of A and then one of B are answered A, A, B.
        // A count of zero or less adds nothing.
        state_->nextReplies.push_back(reply);
    }
}

std::vector<LoopbackGameServer::Request> LoopbackGameServer::Received() const {
    const std::lock_guard lock(state_->mutex);
    return state_->received;
}

std::vector<LoopbackGameServer::Request> LoopbackGameServer::Received(const std::string& endpoint) const {
    std::vector<Request> matching;
    // Received() returns a copy made under the lock, so moving requests out of it leaves the
    // record intact.
    for (Request& request : Received()) {
        if (request.Endpoint == endpoint) {
            matching.push_back(std::move(request));
        }
    }
    return matching;
}

std::size_t LoopbackGameServer::GetCount() const {
    const std::lock_guard lock(state_->mutex);
    return state_->gets;
}

LoopbackGameServer::Reply LoopbackGameServer::Json(std::string body) {
    Reply reply;
    reply.Body = std::move(body);
    return reply;
}

LoopbackGameServer::Reply LoopbackGameServer::ServerError(const std::string& exception,
                                                          const std::string& text) {
    Reply reply;
    reply.Status = 400;
    reply.Body = nlohmann::json{{"error", {{"exception", exception}, {"text", text}}}}.dump();
    return reply;
}

LoopbackGameServer::Reply LoopbackGameServer::Status(int status, std::string body, std::string contentType) {
    Reply reply;
    reply.Status = status;
    reply.Body = std::move(body);
    reply.ContentType = std::move(contentType);
    return reply;
}

}  // namespace tobrins::server::testing
