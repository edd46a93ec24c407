#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/detail/HandlerFailure.h"

namespace tobrins::platform::reactive {

// A plain event: handlers are added, each under a token of its own, and removed by that token.
// Adding one handler twice makes it run twice per Invoke, and each token removes one of them.
// Invoke calls the handlers in the order they were added, with the same arguments.
// Adding or removing during an Invoke takes effect at the next Invoke: the running Invoke keeps
// calling the handlers it started with (so a handler removed by an earlier one still runs once).
// Invoke copies nothing per call; adding and removing replace the list as a whole.
// A handler that throws is logged and the handlers after it still run. The event may be
// destroyed by one of its own handlers.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;
    // Never a token of an added handler.
    static constexpr Token kNoToken = 0;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // An empty handler is refused with a log line: kNoToken.
    Token Add(Handler handler) {
        if (!handler) {
            detail::ReportEmptyHandler("Event::Add");
            return kNoToken;
        }
        auto next = handlers_ ? std::make_shared<std::vector<Entry>>(*handlers_)
                              : std::make_shared<std::vector<Entry>>();
        const Token token = nextToken_++;
        next->push_back(Entry{token, std::move(handler)});
        handlers_ = std::move(next);
        return token;
    }

    // False when the token is not (or no longer) present.
    bool Remove(Token token) {
        if (!handlers_) {
            return false;
        }
        const auto found = std::find_if(handlers_->begin(), handlers_->end(),
                                        [token](const Entry& entry) { return entry.token == token; });
        if (found == handlers_->end()) {
            return false;
        }
        if (handlers_->size() == 1) {
            handlers_.reset();
            return true;
        }
        auto next = std::make_shared<std::vector<Entry>>();
        next->reserve(handlers_->size() - 1);
        for (auto it = handlers_->begin(); it != handlers_->end(); ++it) {
            if (it != found) {
                next->push_back(*it);
            }
        }
        handlers_ = std::move(next);
        return true;
    }

    void Clear() { handlers_.reset(); }

    void Invoke(Args... args) const {
        const auto snapshot = handlers_;
        if (!snapshot) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            detail::Call(entry.handler, args...);
        }
    }

    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    bool Empty() const { return !handlers_; }

private:
    struct Entry {
        Token token;
        Handler handler;
    };

    std::shared_ptr<const std::vector<Entry>> handlers_;
    Token nextToken_ = 1;
};

}  // namespace tobrins::platform::reactive
