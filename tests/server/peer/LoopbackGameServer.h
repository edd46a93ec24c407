#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tobrins::server::testing {

// A game server on 127.0.0.1 at a port the system picks, for the client's tests: it answers
// "POST /api/<endpoint>" from a route table that each test file fills with its own handlers, and
// "GET" of any path with an empty JSON object (what the connection check asks). Handlers run on
// the peer's own threads: they must only build the reply from the request (and data they own).
class LoopbackGameServer {
public:
    struct Request {
        std::string Endpoint;
        std::string Body;
        // Header names in their lower-case form.
        std::map<std::string, std::string> Headers;
        std::string Header(const std::string& name) const;
    };

    enum class ConnectionFault {
        None,
        // The headers go out, then the connection closes before any of the body.
        DropConnection,
        // Half of the body goes out, then the connection closes.
        TruncateBody,
        // The whole body goes out in chunks, with no Content-Length ahead of it.
        Chunked,
    };

    struct Reply {
        int Status = 200;
        // Empty: no Content-Type header at all.
        std::string ContentType = "application/json";
        std::string Body = "{}";
        int DelayMilliseconds = 0;
        ConnectionFault Fault = ConnectionFault::None;
    };

    using Handler = std::function<Reply(const Request&)>;

    // Listening once constructed.
    LoopbackGameServer();
    // Stops listening; a delayed reply still waiting ends at once.
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    // Out of reach: the port is closed, so connections are refused, until GoOnline listens on the
    // same port again with the same routes and what was received so far.
    void GoOffline();
    void GoOnline();

    int Port() const;
    // "http://127.0.0.1:<port>/api/", the client's base address.
    std::string BaseUri() const;

    // The handler of one endpoint (a later one replaces it). Endpoints without one answer 404.
    void On(const std::string& endpoint, Handler handler);
    // What a GET of any path answers instead of the empty JSON object; Endpoint is the path.
    void OnGet(Handler handler);
    // The next `count` requests of any endpoint get this reply instead of their handler's.
    void ReplyNext(Reply reply, int count = 1);

    // Every POST received so far, oldest first.
    std::vector<Request> Received() const;
    std::vector<Request> Received(const std::string& endpoint) const;
    std::size_t GetCount() const;

    // Replies of the protocol's shapes.
    static Reply Json(std::string body);
    // Status 400 with the error record {"error": {"exception": ..., "text": ...}}.
    static Reply ServerError(const std::string& exception, const std::string& text);
    static Reply Status(int status, std::string body = {}, std::string contentType = "text/plain");

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tobrins::server::testing
