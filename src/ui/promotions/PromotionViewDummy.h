#pragma once

#include <memory>

#include "ui/promotions/SingleContentPromotionView.h"

namespace tobrins::ui::promotions {

// An offer view that shows only what every single-content view shows: the prices and the title.
class PromotionViewDummy : public SingleContentPromotionView {
public:
    PromotionViewDummy() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<PromotionViewDummy>(new PromotionViewDummy(*this));
    }

private:
    PromotionViewDummy(const PromotionViewDummy& other) = default;
};

}  // namespace tobrins::ui::promotions
