#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Logger.h"

namespace tobrins::platform::engine {

// How many idle items a pool keeps and whether it checks returns.
struct ObjectPoolSettings {
    // For log lines.
    std::string name = "pool";
    // Checks every return against the idle items (types that compare with ==): a second return
    // of the same item is logged as an error and ignored.
    bool collectionCheck = true;
    // Room reserved up front; nothing is created before the first Get.
    std::size_t defaultCapacity = 10;
    // Idle items kept; an item returned while the pool holds that many is destroyed instead.
    // Zero is taken as 1 (with an error line).
    std::size_t maxSize = 10000;
};

// Reuses items that are expensive to make. Get takes an idle item (or creates one) and runs
// onGet; Release runs onRelease and keeps the item for the next Get, or destroys it through
// onDestroy when the pool is full. Clear and Dispose destroy the idle items; items out of the
// pool are the holder's and are not touched. Destroying the pool clears it.
//
// isAlive, when given, tells whether an idle item can still be used (an object destroyed by its
// scene while pooled cannot): a dead item is dropped when met, without onDestroy.
template <typename T>
class ObjectPool {
public:
    struct Callbacks {
        std::function<T()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
        std::function<bool(const T&)> isAlive;
    };

    // A pool without a create function is a programming error: std::invalid_argument.
    explicit ObjectPool(Callbacks callbacks, ObjectPoolSettings settings = {})
        : callbacks_(std::move(callbacks)), settings_(std::move(settings)) {
        if (!callbacks_.create) {
            throw std::invalid_argument("object pool '" + settings_.name + "' needs a create function");
        }
        if (settings_.maxSize == 0) {
            log::Logger::Error("Engine> Pool '{}' has a maximum size of 0; keeping at most 1",
                               settings_.name);
            settings_.maxSize = 1;
        }
        idle_.reserve(std::min(settings_.defaultCapacity, settings_.maxSize));
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        while (!idle_.empty()) {
            T item = std::move(idle_.back());
            idle_.pop_back();
            if (IsAlive(item)) {
                Notify(callbacks_.onGet, item);
                return item;
            }
            --countAll_;
        }
        T item = callbacks_.create();
        ++countAll_;
        Notify(callbacks_.onGet, item);
        return item;
    }

    void Release(T item) {
        if constexpr (std::equality_comparable<T>) {
            if (settings_.collectionCheck) {
                DropDead();
                if (std::find(idle_.begin(), idle_.end(), item) != idle_.end()) {
                    log::Logger::Error(
                        "Engine> Pool '{}': an item was returned twice; the second return is ignored",
                        settings_.name);
                    return;
                }
            }
        }
        Notify(callbacks_.onRelease, item);
        if (idle_.size() < settings_.maxSize) {
            idle_.push_back(std::move(item));
            return;
        }
        Notify(callbacks_.onDestroy, item);
        if (countAll_ > 0) {
            --countAll_;
        }
    }

    void Clear() {
        auto idle = std::exchange(idle_, {});
        for (T& item : idle) {
            if (IsAlive(item)) {
                Notify(callbacks_.onDestroy, item);
            }
        }
        countAll_ = countAll_ > idle.size() ? countAll_ - idle.size() : 0;
    }
    void Dispose() { Clear(); }

    // Items made and not yet destroyed, out of the pool or in it.
    std::size_t CountAll() const { return countAll_; }
    std::size_t CountActive() const { return countAll_ > idle_.size() ? countAll_ - idle_.size() : 0; }
    std::size_t CountInactive() const { return idle_.size(); }

    const ObjectPoolSettings& Settings() const { return settings_; }

private:
    bool IsAlive(const T& item) const { return !callbacks_.isAlive || callbacks_.isAlive(item); }

    void DropDead() {
        if (!callbacks_.isAlive) {
            return;
        }
        const std::size_t before = idle_.size();
        std::erase_if(idle_, [&](const T& item) { return !callbacks_.isAlive(item); });
        countAll_ -= std::min(countAll_, before - idle_.size());
    }

    static void Notify(const std::function<void(T&)>& callback, T& item) {
        if (callback) {
            callback(item);
        }
    }

    Callbacks callbacks_;
    ObjectPoolSettings settings_;
    std::vector<T> idle_;
    std::size_t countAll_ = 0;
};

}  // namespace tobrins::platform::engine
