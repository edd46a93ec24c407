/*
 * Turns a chest look into a text token or a number for analytics. Both work from the enum value
 * alone and need no chest config.
 */
#include "config/ChestExtensions.h"

#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

using common::ChestVisualType;

const platform::log::FeatureLog& ChestExtensionsLog() {
    static const platform::log::FeatureLog log("Chests");
    return log;
}

}  // namespace

std::string ChestExtensions::GetNameToken(ChestVisualType type) {
    return "ChestName" + EnumName::Of(type);
}

std::int32_t ChestExtensions::ChestVisualTypeToAnalytics(ChestVisualType type) {
    // The ids are written out, not taken from the enum's values, so reordering the enum leaves
    // them unchanged. There is no default case, which lets compilers that check enum switches
    // point out a look without an id.
    switch (type) {
        case ChestVisualType::Wooden:
            return 1;
        case ChestVisualType::Forged:
            return 3;
        case ChestVisualType::Iron:
            return 2;
        case ChestVisualType::Silver:
            return 4;
        case ChestVisualType::Golden:
            return 5;
        case ChestVisualType::Royal:
            return 6;
        case ChestVisualType::Super:
            return 7;
        case ChestVisualType::Mega:
            return 8;
    }
    // Reached by a value outside the enum, such as one cast from a number, so the number itself is
    // logged.
    ChestExtensionsLog().Error("Unexpected chest {}", static_cast<std::int32_t>(type));
    return -1;
}

}  // namespace tobrins::config
