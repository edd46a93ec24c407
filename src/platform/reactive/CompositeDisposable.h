#pragma once

#include <cstddef>
#include <vector>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::platform::reactive {

// The collection a service keeps its subscriptions in.
// - Clear disposes everything and the collection stays usable (a service may initialise again).
// - Dispose disposes everything and anything added afterwards is disposed at once.
// - Destroying the collection disposes what it holds, so a destroyed owner leaves no live handler.
// Disposing an item may add to or remove from this collection: items are taken out before they
// are disposed. An item whose Dispose throws is logged; the other items are still disposed.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() override;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // An empty handle is ignored.
    void Add(Disposable item);

    // Disposes the item and takes it out; false when the collection does not hold it.
    bool Remove(const Disposable& item);

    bool Contains(const Disposable& item) const;

    void Clear();
    void Dispose() override;

    std::size_t Count() const { return items_.size(); }
    bool IsDisposed() const { return disposed_; }

private:
    static void DisposeAll(std::vector<Disposable> items);

    std::vector<Disposable> items_;
    bool disposed_ = false;
};

}  // namespace tobrins::platform::reactive
