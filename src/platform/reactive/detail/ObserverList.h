#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Observer.h"
#include "platform/reactive/detail/HandlerFailure.h"
#include "platform/reactive/detail/SubscriptionTarget.h"

namespace tobrins::platform::reactive::detail {

// The subscribers of one stream, shared by every subject and property.
//
// A delivery walks the subscribers registered when it began, in subscription order, without
// copying the list: while any delivery runs, a removed subscriber is only marked (it is skipped
// if not yet reached) and the list is compacted when the outermost delivery ends. A subscriber
// added during a delivery gets only what is published after it was added. Subscriber nodes
// are kept behind pointers so that a handler that subscribes (growing the list) is not moved
// while it runs.
//
// Always owned by a shared_ptr. The owner (subject or property) calls ReleaseOwner from its
// destructor; when that happens inside a delivery, the list keeps itself alive until the
// delivery ends, so an owner destroyed by one of its own handlers is safe.
template <typename T>
class ObserverList : public SubscriptionTarget {
public:
    using ValueType = T;

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    bool IsCompleted() const { return completed_; }
    bool IsDisposed() const { return disposed_; }
    bool IsClosed() const { return completed_ || disposed_; }
    std::size_t Count() const { return activeCount_; }

    // A plain stream: a subscriber of a completed stream is told so at once.
    Disposable Subscribe(Observer<T> observer) {
        if (disposed_) {
            return {};
        }
        if (completed_) {
            CallCompleted(observer);
            return {};
        }
        return Add(std::move(observer), [](auto&) {});
    }

    // Registers the observer, then lets prime feed it values (a current value, a replay) through
    // `feed(const T&)`, inside a delivery so the usual re-entrancy rules hold.
    template <typename Prime>
    Disposable Add(Observer<T> observer, Prime&& prime) {
        if (IsClosed()) {
            return {};
        }
        const std::uint64_t id = nextId_++;
        auto owned = std::make_unique<Node>(Node{id, std::move(observer), true});
        Node& node = *owned;
        nodes_.push_back(std::move(owned));
        ++activeCount_;
        Disposable subscription = MakeSubscription(id);
        {
            DeliveryScope scope(*this);
            auto feed = [&node](const T& value) {
                if (node.active) {
                    Call(node.observer.onNext, value);
                }
            };
            prime(feed);
        }
        return subscription;
    }

    // Every subscriber registered when the call began gets the value, unless removed before
    // being reached.
    void Publish(const T& value) { Deliver<false>(value); }

    // As Publish, but stops as soon as a handler publishes a newer value: that nested delivery
    // has already brought everyone not yet reached up to date. For state, not for events.
    void PublishLatest(const T& value) { Deliver<true>(value); }

    // Every subscriber gets onCompleted once and is released; later publishes do nothing.
    void Complete() {
        if (IsClosed()) {
            return;
        }
        completed_ = true;
        const std::size_t count = nodes_.size();
        if (count == 0) {
            return;
        }
        DeliveryScope scope(*this);
        dirty_ = true;
        for (std::size_t i = 0; i < count; ++i) {
            Node& node = *nodes_[i];
            if (!node.active) {
                continue;
            }
            node.active = false;
            --activeCount_;
            CallCompleted(node.observer);
        }
    }

    // Releases every subscriber without completing it; later publishes and subscribes do nothing.
    void Dispose() {
        if (disposed_) {
            return;
        }
        disposed_ = true;
        activeCount_ = 0;
        for (auto& node : nodes_) {
            node->active = false;
        }
        if (depth_ > 0) {
            dirty_ = true;
            return;
        }
        // Released after the list is consistent: a handler's captures may unsubscribe elsewhere.
        auto released = std::exchange(nodes_, {});
    }

    void ReleaseOwner(std::shared_ptr<void> self) {
        Dispose();
        if (depth_ > 0) {
            keepAlive_ = std::move(self);
        }
    }

    void Unsubscribe(std::uint64_t id) override {
        const auto it = std::lower_bound(
            nodes_.begin(), nodes_.end(), id,
            [](const std::unique_ptr<Node>& node, std::uint64_t value) { return node->id < value; });
        if (it == nodes_.end() || (*it)->id != id || !(*it)->active) {
            return;
        }
        (*it)->active = false;
        --activeCount_;
        if (depth_ > 0) {
            dirty_ = true;
            return;
        }
        auto released = std::move(*it);
        nodes_.erase(it);
    }

private:
    // Ids grow with each subscription and removal keeps order, so nodes_ stays sorted by id.
    struct Node {
        std::uint64_t id;
        Observer<T> observer;
        bool active;
    };

    class DeliveryScope {
    public:
        explicit DeliveryScope(ObserverList& list) : list_(list) { ++list_.depth_; }
        ~DeliveryScope() { list_.EndDelivery(); }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        ObserverList& list_;
    };

    template <bool LatestOnly>
    void Deliver(const T& value) {
        if (IsClosed() || nodes_.empty()) {
            return;
        }
        const std::uint64_t generation = ++generation_;
        // Subscribers added by a handler land past this count.
        const std::size_t count = nodes_.size();
        DeliveryScope scope(*this);
        for (std::size_t i = 0; i < count; ++i) {
            if constexpr (LatestOnly) {
                if (generation_ != generation) {
                    break;
                }
            }
            Node& node = *nodes_[i];
            if (node.active) {
                Call(node.observer.onNext, value);
            }
        }
    }

    // Must be the last thing a member function does: it may release this list.
    void EndDelivery() {
        if (--depth_ > 0) {
            return;
        }
        std::shared_ptr<void> keepAlive = std::move(keepAlive_);
        if (!dirty_) {
            return;
        }
        dirty_ = false;
        std::vector<std::unique_ptr<Node>> released;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            if (nodes_[i]->active) {
                if (kept != i) {
                    nodes_[kept] = std::move(nodes_[i]);
                }
                ++kept;
            } else {
                released.push_back(std::move(nodes_[i]));
            }
        }
        nodes_.resize(kept);
        // `released` goes first, then `keepAlive`: the handlers' captures may reach this list.
    }

    std::vector<std::unique_ptr<Node>> nodes_;
    std::uint64_t nextId_ = 1;
    std::uint64_t generation_ = 0;
    std::size_t activeCount_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
    bool completed_ = false;
    bool disposed_ = false;
    std::shared_ptr<void> keepAlive_;
};

// The read-only side of a stream core: holds the core weakly, so an Observable kept after its
// subject is gone subscribes to nothing.
template <typename Core, typename T = typename Core::ValueType>
Observable<T> ObservableOf(const std::shared_ptr<Core>& core) {
    return Observable<T>::Create([weak = std::weak_ptr<Core>(core)](Observer<T> observer) -> Disposable {
        // Held for the whole call: a handler fed at subscription may destroy the stream's owner.
        if (const auto strong = weak.lock()) {
            return strong->Subscribe(std::move(observer));
        }
        return {};
    });
}

}  // namespace tobrins::platform::reactive::detail
