#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigEntryCheck.h"
#include "platform/json/Value.h"

namespace tobrins::promotions {

// Collects what is wrong with one promotion config entry that the game server sent, before it is
// read: an entry the server got wrong is left out instead of being read with defaults in place of
// what it meant.
class ServerPromotionEntryCheck {
public:
    explicit ServerPromotionEntryCheck(const platform::json::Value& entry) : entry_(entry) {}

    // The value under `key`, when there is one, must name a member of the enumeration.
    template <typename E>
    ServerPromotionEntryCheck& KnownEnum(std::string_view key) {
        if (Present(key)) {
            std::string problem;
            if (!config::ConfigEntryCheck::EnumMember<E>(entry_, key, problem)) {
                problems_.push_back(std::move(problem));
            }
        }
        return *this;
    }
    // The number under `key`, when there is one, must not be negative.
    ServerPromotionEntryCheck& NotNegative(std::string_view key);
    // Every member of the entry must be one of `keys` (in any letter case).
    ServerPromotionEntryCheck& OnlyKeys(std::initializer_list<std::string_view> keys);
    // The entry must be an object.
    ServerPromotionEntryCheck& IsObject();
    // Adds the problems of another check, led by `where`.
    ServerPromotionEntryCheck& Add(std::string_view where, const std::string& problem);

    // The problems found, joined with "; "; empty when there is none.
    std::string Problem() const;

private:
    bool Present(std::string_view key) const;

    const platform::json::Value& entry_;
    std::vector<std::string> problems_;
};

}  // namespace tobrins::promotions
