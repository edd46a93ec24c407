/*
 * Keeps handles in the order they were added; Clear and Dispose both swap the list out for
 * DisposeAll, and only Dispose sets the flag that makes Add dispose newcomers.
 */
#include "platform/reactive/CompositeDisposable.h"

#include <algorithm>
#include <utility>

#include "platform/reactive/detail/HandlerFailure.h"

namespace tobrins::platform::reactive {

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

void CompositeDisposable::Add(Disposable item) {
    if (!item) {
        return;
    }
    if (disposed_) {
        item.Dispose();
        return;
    }
    items_.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const Disposable& item) {
    const auto it = std::find(items_.begin(), items_.end(), item);
    if (!item || it == items_.end()) {
        return false;
    }
    // Dispose may change items_ and invalidate the iterator, so it runs last. Unlike in
    // DisposeAll, an exception from it reaches the caller.
    Disposable removed = std::move(*it);
    items_.erase(it);
    removed.Dispose();
    return true;
}

bool CompositeDisposable::Contains(const Disposable& item) const {
    return item && std::find(items_.begin(), items_.end(), item) != items_.end();
}

void CompositeDisposable::Clear() {
    DisposeAll(std::exchange(items_, {}));
}

void CompositeDisposable::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before disposing, so a nested Dispose returns at once and an item added meanwhile is
    // disposed, not stored.
    disposed_ = true;
    DisposeAll(std::exchange(items_, {}));
}

void CompositeDisposable::DisposeAll(std::vector<Disposable> items) {
    for (const Disposable& item : items) {
        try {
            item.Dispose();
        } catch (...) {
            detail::ReportDisposeFailure();
        }
    }
}

}  // namespace tobrins::platform::reactive
