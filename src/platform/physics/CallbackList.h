#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/Disposable.h"

namespace tobrins::platform::physics {

// Handlers of one physics event. Unlike a reactive subject it lets a handler's exception reach
// the caller: the world catches it, finishes its step and reports it (see PhysicsWorld).
// Handlers added during a call are not called for that event; removed ones are no longer reached.
template <typename... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;
    ~CallbackList() {
        for (const auto& entry : *entries_) {
            entry->removed = true;
        }
    }

    // The handle removes the handler; it stays harmless to dispose once the list is gone.
    reactive::Disposable Add(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), false});
        entries_->push_back(entry);
        std::weak_ptr<Entries> list = entries_;
        std::weak_ptr<Entry> weakEntry = entry;
        return reactive::Disposable::Create([list, weakEntry] {
            const auto entries = list.lock();
            const auto removed = weakEntry.lock();
            if (entries == nullptr || removed == nullptr) {
                return;
            }
            removed->removed = true;
            std::erase(*entries, removed);
        });
    }

    bool Empty() const { return entries_->empty(); }
    std::size_t Count() const { return entries_->size(); }

    // Calls every handler in the order added. A handler's throw goes to onError (as an
    // exception_ptr) and the handlers after it still get the event.
    template <typename OnError>
    void Invoke(OnError&& onError, Args... args) const {
        if (entries_->empty()) {
            return;
        }
        const auto snapshot = *entries_;
        for (const auto& entry : snapshot) {
            if (entry->removed) {
                continue;
            }
            try {
                entry->handler(args...);
            } catch (...) {
                onError(std::current_exception());
            }
        }
    }

private:
    struct Entry {
        Handler handler;
        bool removed;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

}  // namespace tobrins::platform::physics
