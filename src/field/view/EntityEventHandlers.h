#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/reactive/Event.h"

namespace tobrins::field::view {

// The handlers a presentation put on one entity's events, to take off together when the entity's
// view goes. The entity must outlive them: the presentations keep it while its view is there.
class EntityEventHandlers {
public:
    EntityEventHandlers() = default;
    EntityEventHandlers(const EntityEventHandlers&) = delete;
    EntityEventHandlers& operator=(const EntityEventHandlers&) = delete;
    ~EntityEventHandlers() { Clear(); }

    template <typename... Args, typename Handler>
    void Add(platform::reactive::Event<Args...>& event, Handler&& handler) {
        const auto token = event.Add(std::forward<Handler>(handler));
        removers_.emplace_back([&event, token] { event.Remove(token); });
    }

    void Clear() {
        const auto removers = std::move(removers_);
        removers_.clear();
        for (const auto& remove : removers) {
            remove();
        }
    }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace tobrins::field::view
