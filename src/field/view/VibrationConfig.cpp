/*
 * Turns the JSON text of the vibration settings into per-action maps and translates between
 * actions and their names. Parse reads the document, then gives each of its two sections to
 * ReadVibrationSettings with a reader that checks and converts a single value. Damage stays local:
 * a bad entry costs that entry, a bad section that section, and a document that fails to parse
 * gives an empty config.
 */
#include "field/view/VibrationConfig.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::field::view {

namespace {

const platform::log::FeatureLog& VibrationConfigLog() {
    static const platform::log::FeatureLog log("Vibration");
    return log;
}

constexpr std::array<std::pair<std::string_view, VibrationActions>, 2> kVibrationActionNames{{
    {"ObstacleMined", VibrationActions::ObstacleMined},
    {"BigObstacleMined", VibrationActions::BigObstacleMined},
}};

constexpr std::array<std::pair<std::string_view, IosActions>, 7> kIosActionNames{{
    {"Selection", IosActions::Selection},
    {"Error", IosActions::Error},
    {"Success", IosActions::Success},
    {"Warning", IosActions::Warning},
    {"Heavy", IosActions::Heavy},
    {"Medium", IosActions::Medium},
    {"Light", IosActions::Light},
}};

// Each member of the object whose key names an action and whose value `read` accepts.
template <typename Target, typename Read>
void ReadVibrationSettings(const platform::json::Value& document, std::string_view key, Target& target,
                           Read read) {
    const platform::json::Value* settings = document.Find(key);
    // A section that is absent or null is a valid way to configure nothing, so it is not logged; a
    // section of another kind is.
    if (settings == nullptr || settings->IsNull()) {
        return;
    }
    if (!settings->IsObject()) {
        VibrationConfigLog().Error("\"{}\" is not an object; it is ignored", key);
        return;
    }
    for (const auto& [name, value] : settings->Members()) {
        const auto action = VibrationActionNamed(name);
        const auto setting = read(value);
        // Name and value are checked together, so an entry wrong in both ways gives one log line,
        // and the loop goes on to the entries after it.
        if (!action || !setting) {
            VibrationConfigLog().Error("The entry \"{}\" of \"{}\" is ignored", name, key);
            continue;
        }
        // Assignment rather than emplace: should an action come up twice, the later entry wins.
        target[*action] = *setting;
    }
}

}  // namespace

// The returned view points into the constant table, so it stays valid for the whole run. "Unknown"
// is for display only: VibrationActionNamed does not turn it back into an action.
std::string_view NameOf(VibrationActions action) {
    for (const auto& [name, value] : kVibrationActionNames) {
        if (value == action) {
            return name;
        }
    }
    return "Unknown";
}

std::optional<VibrationActions> VibrationActionNamed(std::string_view name) {
    for (const auto& [key, value] : kVibrationActionNames) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<IosActions> IosActionNamed(std::string_view name) {
    for (const auto& [key, value] : kIosActionNames) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

VibrationConfig VibrationConfig::Parse(std::string_view text) {
    VibrationConfig config;
    platform::json::Value document;
    try {
        document = platform::json::Parse(text);
    } catch (const std::exception& error) {
        VibrationConfigLog().Error("The vibration settings cannot be read: {}", error.what());
        return config;
    }
    if (!document.IsObject()) {
        VibrationConfigLog().Error("The vibration settings are not an object");
        return config;
    }
    ReadVibrationSettings(document, "IOSVibrationSettings", config.IOSVibrationSettings,
                          [](const platform::json::Value& value) -> std::optional<IosActions> {
                              if (value.IsString()) {
                                  return IosActionNamed(value.AsString());
                              }
                              // A style may also be given as its number. The table has seven
                              // entries, so 0 to 6 pass and 7 is refused. The number is cast to
                              // the enum directly, not looked up by table position, so the check
                              // holds only while the IosActions values run from 0 without gaps.
                              if (value.GetKind() == platform::json::Value::Kind::Int &&
                                  value.AsInt64() >= 0 && value.AsInt64() < std::ssize(kIosActionNames)) {
                                  return static_cast<IosActions>(value.AsInt64());
                              }
                              return std::nullopt;
                          });
    ReadVibrationSettings(
        document, "AndroidVibrationSettings", config.AndroidVibrationSettings,
        [](const platform::json::Value& value) -> std::optional<std::int64_t> {
            // Zero is an accepted duration; a negative number, or a number written as a string, is
            // refused.
            if (value.GetKind() == platform::json::Value::Kind::Int && value.AsInt64() >= 0) {
                return value.AsInt64();
            }
            return std::nullopt;
        });
    return config;
}

}  // namespace tobrins::field::view
