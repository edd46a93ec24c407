#pragma once

#include <cstddef>
#include <vector>

#include "platform/reactive/detail/ObserverList.h"

namespace tobrins::platform::reactive::detail {

// The subscribers and the kept values of a ReplaySubject. A bounded buffer is a ring, so a
// replay of the last value only does not allocate per publish.
template <typename T>
class ReplayCore final : public ObserverList<T> {
public:
    explicit ReplayCore(std::size_t capacity) : capacity_(capacity) {}

    void Push(const T& value) {
        if (this->IsClosed()) {
            return;
        }
        Remember(value);
        this->Publish(value);
    }

    Disposable Subscribe(Observer<T> observer) {
        if (this->IsDisposed()) {
            return {};
        }
        // A copy: a handler fed during the replay may publish and overwrite the ring.
        std::vector<T> replay = Snapshot();
        if (this->IsCompleted()) {
            for (const T& value : replay) {
                Call(observer.onNext, value);
            }
            CallCompleted(observer);
            return {};
        }
        return this->Add(std::move(observer), [&replay](auto& feed) {
            for (const T& value : replay) {
                feed(value);
            }
        });
    }

    std::size_t BufferedCount() const { return buffer_.size(); }

private:
    void Remember(const T& value) {
        if (capacity_ == 0) {
            return;
        }
        if (buffer_.size() < capacity_) {
            buffer_.push_back(value);
            return;
        }
        buffer_[oldest_] = value;
        oldest_ = (oldest_ + 1) % capacity_;
    }

    std::vector<T> Snapshot() const {
        std::vector<T> values;
        values.reserve(buffer_.size());
        for (std::size_t i = 0; i < buffer_.size(); ++i) {
            values.push_back(buffer_[(oldest_ + i) % buffer_.size()]);
        }
        return values;
    }

    std::size_t capacity_;
    std::vector<T> buffer_;
    std::size_t oldest_ = 0;
};

}  // namespace tobrins::platform::reactive::detail
