#pragma once

#include <cstddef>
#include <limits>
#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/reactive/detail/ReplayCore.h"

namespace tobrins::platform::reactive {

// A Subject that keeps the last bufferSize values (all of them by default) and replays them, in
// order, to each new subscriber before it gets live values; after OnCompleted a new subscriber
// gets the replay and then the completion. ReplaySubject(1) with a first value published is a
// stream whose new subscribers first receive its latest state.
// Delivery rules are those of Subject. A value published from inside a handler during a replay
// reaches that new subscriber at once, ahead of the rest of its replay.
template <typename T>
class ReplaySubject : public Observable<T> {
public:
    static constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

    explicit ReplaySubject(std::size_t bufferSize = kUnbounded)
        : ReplaySubject(std::make_shared<detail::ReplayCore<T>>(bufferSize)) {}
    ~ReplaySubject() {
        if (core_) {
            auto* core = core_.get();
            core->ReleaseOwner(std::move(core_));
        }
    }
    ReplaySubject(const ReplaySubject&) = delete;
    ReplaySubject& operator=(const ReplaySubject&) = delete;
    // A moved-from subject may only be destroyed.
    ReplaySubject(ReplaySubject&&) noexcept = default;
    ReplaySubject& operator=(ReplaySubject&&) = delete;

    void OnNext(const T& value) { core_->Push(value); }
    void OnCompleted() { core_->Complete(); }

    void Dispose() {
        const auto core = core_;
        core->Dispose();
    }

    bool HasObservers() const { return core_->Count() > 0; }
    std::size_t ObserverCount() const { return core_->Count(); }
    std::size_t BufferedCount() const { return core_->BufferedCount(); }
    bool IsCompleted() const { return core_->IsCompleted(); }

private:
    explicit ReplaySubject(std::shared_ptr<detail::ReplayCore<T>> core)
        : Observable<T>(detail::ObservableOf(core)), core_(std::move(core)) {}

    std::shared_ptr<detail::ReplayCore<T>> core_;
};

}  // namespace tobrins::platform::reactive
