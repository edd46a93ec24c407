#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/ArrayExtensions.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

// What the rare and legendary item configs share: their locale tokens and sprite names,
// "<kind>_item_<what>_<type>", and the clamped lookup of a level.
struct ItemConfigText {
    static std::string Token(std::string_view kind, std::string_view what, const std::string& typeName) {
        std::string token(kind);
        token += "_item_";
        token += what;
        token += '_';
        token += typeName;
        return token;
    }

    // The level moved into the levels; the all-zero default, logged as "<Kind> item level data not
    // found", when there are none.
    template <typename Level>
    static const Level& LevelClamped(const std::vector<Level>& levels, std::int32_t level,
                                     std::string_view kind, const std::string& typeName) {
        if (levels.empty()) {
            static const platform::log::FeatureLog log("Items");
            log.Error("{} item level data not found. Type:{} Level:{}", kind, typeName, level);
            return Level::Default();
        }
        return common::ArrayExtensions::GetValueClamped(levels, level);
    }
};

}  // namespace tobrins::config
