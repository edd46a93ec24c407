/*
 * Runs an HTTP server on a background thread of the test process, records the batches posted to it
 * and plays back scripted replies. The constructor registers the handler, binds a port, starts the
 * listening thread and waits for the server to run; the destructor stops the server and joins the
 * thread. The handler runs on the server's threads while the test calls ReplyNext and Batches from
 * its own, so one mutex guards both the script and the batches.
 */
#include "analytics/collector/LoopbackCollector.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tobrins::analytics::testing {
namespace {

// Gives -1 for anything that is not a hex digit, which lets FormField keep a malformed escape as
// plain text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The value of one field of a URL-encoded form; empty when the form has no such field.
std::string FormField(const std::string& body, const std::string& name) {
    std::size_t start = 0;
    while (start <= body.size()) {
        // Without a further '&' the field runs to the end of the body, and start then becomes size
        // + 1, which ends the loop.
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string pair = body.substr(start, end - start);
        // The search is tied to position 0 and includes the '=', so "json" does not match a field
        // called "myjson" or "json2". The first match wins.
        if (pair.rfind(name + "=", 0) == 0) {
            std::string value;
            for (std::size_t i = name.size() + 1; i < pair.size(); ++i) {
                if (pair[i] == '+') {
                    value += ' ';
                } else if (pair[i] == '%' && i + 2 < pair.size() && HexDigit(pair[i + 1]) >= 0 &&
                           HexDigit(pair[i + 2]) >= 0) {
                    // For "%7B" this gives 7 * 16 + 11 = 123, the character '{'. The index then
                    // skips the two digits, and the loop's own step passes the percent sign.
                    value += static_cast<char>(HexDigit(pair[i + 1]) * 16 + HexDigit(pair[i + 2]));
                    i += 2;
                } else {
                    value += pair[i];
                }
            }
            return value;
        }
        start = end + 1;
    }
    return {};
}

}  // namespace

// Kept on the heap so that the header needs no httplib and the reference held by the handler and
// the thread stays valid as long as the collector.
struct LoopbackCollector::State {
    httplib::Server server;
    std::thread listener;
    int port = 0;
    mutable std::mutex mutex;
    std::deque<Reply> script;
    std::vector<std::string> batches;
};

LoopbackCollector::LoopbackCollector() : state_(std::make_unique<State>()) {
    State& state = *state_;
    // Read through a content reader: the library's own form parsing refuses bodies over 8 KiB,
    // and a batch is up to a megabyte.
    state.server.Post("/collect", [&state](const httplib::Request&, httplib::Response& out,
                                           const httplib::ContentReader& reader) {
        std::string body;
        reader([&body](const char* data, std::size_t length) {
            body.append(data, length);
            return true;
        });
        Reply reply;
        {
            // Storing the batch and taking its reply under one lock keeps them paired when posts
            // arrive in parallel. A post that is refused or dropped is recorded too.
            const std::lock_guard lock(state.mutex);
            state.batches.push_back(FormField(body, "json"));
            if (!state.script.empty()) {
                reply = state.script.front();
                state.script.pop_front();
            }
        }
        out.status = reply.Status;
        if (reply.DropConnection) {
            // Refusing to give any of the body closes the connection.
            out.set_content_provider(1, "text/plain",
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        out.set_content("", "text/plain");
    });
    // One request per connection: a kept-alive one would hold the stop back for seconds.
    state.server.set_keep_alive_max_count(1);
    // Binding here, before the thread starts, makes the port known to Uri and lets a failure throw
    // while there is no running thread to join.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0) {
        throw std::runtime_error("the loopback collector could not bind a port");
    }
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!state.server.is_running() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackCollector::~LoopbackCollector() {
    // The thread blocks in listen_after_bind until the server is stopped, so joining first would
    // never return.
    state_->server.stop();
    if (state_->listener.joinable()) {
        state_->listener.join();
    }
}

std::string LoopbackCollector::Uri() const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + "/collect";
}

void LoopbackCollector::ReplyNext(Reply reply, int count) {
    // Replies join the end of the script, so calls add up: a 500 with count 2 followed by a 503
    // answers 500, 500, 503. A count of zero adds nothing.
    const std::lock_guard lock(state_->mutex);
    for (int i = 0; i < count; ++i) {
        state_->script.push_back(reply);
    }
}

std::vector<std::string> LoopbackCollector::Batches() const {
    // The result is a copy made under the lock, because the handler may append while the caller
    // reads it.
    const std::lock_guard lock(state_->mutex);
    return state_->batches;
}

}  // namespace tobrins::analytics::testing
