#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "platform/reactive/IDisposable.h"

namespace tobrins::platform::reactive {

class CompositeDisposable;

// A lifetime owner that keeps its subscriptions in a collection of its own, e.g. a service or a
// scene object; Disposable::AddTo(owner) puts a subscription there.
template <typename Owner>
concept DisposableOwner = requires(Owner& owner) {
    { owner.Disposables() } -> std::same_as<CompositeDisposable&>;
};

// A handle to something disposable, usually a subscription. Copies share the target: disposing
// through any copy disposes it for all, and disposing again does nothing. Dropping a handle does
// not dispose it: a subscription nobody keeps lives as long as its stream.
class Disposable {
public:
    Disposable() noexcept = default;

    // Adopts any IDisposable; its Dispose runs at most once however often the handle is disposed.
    explicit Disposable(std::shared_ptr<IDisposable> target);

    // Runs the action on the first Dispose; an empty action gives an empty handle.
    static Disposable Create(std::function<void()> action);

    // For targets whose Dispose already tolerates repeats: no once-only wrapper is added.
    static Disposable FromIdempotent(std::shared_ptr<IDisposable> target) noexcept;

    // A failure of the target's Dispose passes to the caller.
    void Dispose() const;

    // Whether the handle refers to anything (an empty handle is not an error: disposing it is a no-op).
    explicit operator bool() const noexcept { return target_ != nullptr; }

    // Puts the handle into the collection and returns it, so a subscription reads as one chain.
    Disposable AddTo(CompositeDisposable& disposables) const;

    template <DisposableOwner Owner>
    Disposable AddTo(Owner& owner) const {
        return AddTo(owner.Disposables());
    }

    // Handles are equal when they share a target; this is what CompositeDisposable::Remove matches.
    friend bool operator==(const Disposable&, const Disposable&) noexcept = default;

private:
    std::shared_ptr<IDisposable> target_;
};

}  // namespace tobrins::platform::reactive
