#pragma once

#include <functional>

#include "common/Subscriber.h"

namespace tobrins::promotions {

class PromotionRubyController;

// Sends the player's profile to the server as soon as the ruby pass's premium track is bought.
class RubyPromotionSaveProgressService final : public common::Subscriber {
public:
    // `onSavePointTriggered` is the server profile's save point.
    RubyPromotionSaveProgressService(std::function<void()> onSavePointTriggered,
                                     PromotionRubyController& controller);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    std::function<void()> onSavePointTriggered_;
    PromotionRubyController& controller_;
};

}  // namespace tobrins::promotions
