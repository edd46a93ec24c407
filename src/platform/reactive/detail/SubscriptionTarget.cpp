#include "platform/reactive/detail/SubscriptionTarget.h"

#include <utility>

namespace tobrins::platform::reactive::detail {
namespace {

class Subscription final : public IDisposable {
public:
    Subscription(std::weak_ptr<SubscriptionTarget> target, std::uint64_t id)
        : target_(std::move(target)), id_(id) {}

    void Dispose() override {
        if (const auto target = std::exchange(target_, {}).lock()) {
            target->Unsubscribe(id_);
        }
    }

private:
    std::weak_ptr<SubscriptionTarget> target_;
    std::uint64_t id_;
};

}  // namespace

Disposable SubscriptionTarget::MakeSubscription(std::uint64_t id) {
    return Disposable::FromIdempotent(std::make_shared<Subscription>(weak_from_this(), id));
}

}  // namespace tobrins::platform::reactive::detail
