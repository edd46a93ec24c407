#pragma once

#include <string>
#include <vector>

#include "config/CardConfig.h"

namespace tobrins::config {

// The cards of a mode, in config order.
struct CardsConfig {
    std::vector<CardConfig> Cards;

    bool Contains(const std::string& id) const {
        for (const CardConfig& card : Cards) {
            if (card.Id == id) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace tobrins::config
