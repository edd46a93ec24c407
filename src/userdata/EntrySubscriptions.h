#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "platform/reactive/CompositeDisposable.h"
#include "userdata/ResourceWithLevelBase.h"

namespace tobrins::userdata {

// The subscriptions a collection of cards or items keeps on its entries, at most one set per
// entry object: an integrity check may run many times over one collection (each balance-version
// change runs it again), and each run must not add another set of handlers to the entries it
// keeps. An entry object that took another's place under the same key is subscribed anew.
template <typename TKey>
class EntrySubscriptions {
public:
    // False when this very entry object is subscribed already. onLevel runs after each level
    // assignment of the entry, onChange after each value assignment.
    bool Subscribe(const TKey& key, ResourceWithLevelBase& entry, std::function<void()> onLevel,
                   std::function<void()> onChange) {
        Subscription& subscription = subscriptions_[key];
        if (subscription.entry == &entry && subscription.disposables) {
            return false;
        }
        subscription.entry = &entry;
        // Replacing the collection disposes what was subscribed on an earlier object.
        subscription.disposables = std::make_unique<platform::reactive::CompositeDisposable>();
        subscription.disposables->Add(entry.LevelChangedStream().Subscribe(
            [onLevel = std::move(onLevel)](std::int32_t) { onLevel(); }));
        subscription.disposables->Add(entry.AddChange(std::move(onChange)));
        return true;
    }

    // The entry is leaving the collection.
    void Forget(const TKey& key) { subscriptions_.erase(key); }

private:
    struct Subscription {
        const ResourceWithLevelBase* entry = nullptr;
        std::unique_ptr<platform::reactive::CompositeDisposable> disposables;
    };

    std::map<TKey, Subscription> subscriptions_;
};

}  // namespace tobrins::userdata
