#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/reactive/Unit.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::gamehud {

// Where a HUD button reports a click. The click routing hands each button's record one of these;
// the button only calls OnNext.
template <typename T>
class IHudObserver {
public:
    virtual ~IHudObserver() = default;
    virtual void OnNext(const T& value) = 0;
    // Two receivers that stand for the same destination compare equal, so a record rebuilt with a
    // fresh receiver of the same click still equals the one the button shows and is not shown again.
    virtual bool Equals(const IHudObserver& other) const { return this == &other; }

protected:
    IHudObserver() = default;
    IHudObserver(const IHudObserver&) = default;
    IHudObserver& operator=(const IHudObserver&) = default;
};

// A shared handle on a receiver, null for none; compares by the receivers' Equals.
template <typename T>
class HudObserver {
public:
    HudObserver() = default;
    HudObserver(std::shared_ptr<IHudObserver<T>> receiver)  // NOLINT: implicit, like a pointer
        : receiver_(std::move(receiver)) {}

    // A receiver that calls a function, equal only to itself.
    static HudObserver FromFunction(std::function<void(const T&)> onNext) {
        class FunctionObserver final : public IHudObserver<T> {
        public:
            explicit FunctionObserver(std::function<void(const T&)> f) : f_(std::move(f)) {}
            void OnNext(const T& value) override {
                if (f_) {
                    f_(value);
                }
            }

        private:
            std::function<void(const T&)> f_;
        };
        return HudObserver(std::make_shared<FunctionObserver>(std::move(onNext)));
    }

    explicit operator bool() const { return receiver_ != nullptr; }
    const std::shared_ptr<IHudObserver<T>>& Receiver() const { return receiver_; }

    // Nothing happens without a receiver.
    void OnNext(const T& value) const {
        if (receiver_ != nullptr) {
            receiver_->OnNext(value);
        }
    }

    friend bool operator==(const HudObserver& a, const HudObserver& b) {
        if (a.receiver_ == b.receiver_) {
            return true;
        }
        if (a.receiver_ == nullptr || b.receiver_ == nullptr) {
            return false;
        }
        return a.receiver_->Equals(*b.receiver_);
    }

private:
    std::shared_ptr<IHudObserver<T>> receiver_;
};

// A plain click.
using UnitObserver = HudObserver<platform::reactive::Unit>;
// A click on a locked button: the node at which the lock's explanation shows.
using NodeObserver = HudObserver<platform::engine::GameObject*>;

}  // namespace tobrins::ui::window::gamehud
