/*
 * Makes disposal through shared handles take effect once: the constructor wraps a target in
 * OnceDisposable, while Create passes its ActionDisposable, which already tolerates repeats,
 * through FromIdempotent unwrapped.
 */
#include "platform/reactive/Disposable.h"

#include <utility>

#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::platform::reactive {
namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}

    void Dispose() override {
        // Taken out first so that a second Dispose, even one made by the action itself, finds nothing.
        auto action = std::exchange(action_, nullptr);
        if (action) {
            action();
        }
    }

private:
    std::function<void()> action_;
};

class OnceDisposable final : public IDisposable {
public:
    explicit OnceDisposable(std::shared_ptr<IDisposable> target) : target_(std::move(target)) {}

    void Dispose() override {
        // The local pointer keeps the target alive during its Dispose and then lets go of it. If
        // that call throws, a later Dispose does not retry.
        auto target = std::exchange(target_, nullptr);
        if (target) {
            target->Dispose();
        }
    }

private:
    std::shared_ptr<IDisposable> target_;
};

}  // namespace

// Each call makes a new wrapper, so two handles built from one target compare unequal;
// CompositeDisposable::Remove finds only copies of the added handle.
Disposable::Disposable(std::shared_ptr<IDisposable> target)
    : target_(target ? std::make_shared<OnceDisposable>(std::move(target)) : nullptr) {}

Disposable Disposable::Create(std::function<void()> action) {
    if (!action) {
        return {};
    }
    return FromIdempotent(std::make_shared<ActionDisposable>(std::move(action)));
}

Disposable Disposable::FromIdempotent(std::shared_ptr<IDisposable> target) noexcept {
    Disposable handle;
    handle.target_ = std::move(target);
    return handle;
}

void Disposable::Dispose() const {
    if (target_) {
        target_->Dispose();
    }
}

// If the collection is already disposed, the returned handle has been disposed too.
Disposable Disposable::AddTo(CompositeDisposable& disposables) const {
    disposables.Add(*this);
    return *this;
}

}  // namespace tobrins::platform::reactive
