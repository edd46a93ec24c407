#pragma once

#include <cstdint>
#include <string>

#include "promotions/IMegaPromotionTrigger.h"

namespace tobrins::promotions {

// Sent every second on the mega stream, the same object each time with the player's level
// brought up to date: matches the mega promotions whose time window holds now once the player
// has reached their level.
class MegaPromotionTimeWithLevelTrigger final : public IMegaPromotionTrigger {
public:
    // The player's 0-based level.
    explicit MegaPromotionTimeWithLevelTrigger(std::int32_t levelIndex) : level_(levelIndex) {}

    bool IsTriggered(const MegaPromotionConfig& config) const override;
    void SetLevel(std::int32_t level) override { level_ = level; }
    std::string ToString() const override {
        return "MegaPromotionTimeWithLevelTrigger { Level: " + std::to_string(level_) + " }";
    }

private:
    std::int32_t level_;
};

}  // namespace tobrins::promotions
