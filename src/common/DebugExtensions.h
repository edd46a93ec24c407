#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "common/JsonTextExtensions.h"
#include "platform/log/Logger.h"

namespace tobrins::common {

struct DebugExtensions {
    // Logs the message, a line break and the indented JSON of the data; when the data cannot be
    // written (or writes as nothing) the message alone. Never throws for the data.
    template <typename T>
    static void LogJson(std::string_view message, const T& data) {
        platform::log::Logger::Log("{}", Compose(message, data));
    }
    template <typename T>
    static void LogJson(const T& data) {
        LogJson(std::string_view(), data);
    }
    // The same through a feature's log, behind its prefix.
    template <typename T>
    static void LogJson(const platform::log::FeatureLog& logger, std::string_view message, const T& data) {
        logger.Log("{}", Compose(message, data));
    }

private:
    template <typename T>
    static std::string Compose(std::string_view message, const T& data) {
        std::string json;
        try {
            json = JsonTextExtensions::ToReadableJson(data, platform::json::Formatting::Indented);
        } catch (const std::exception&) {
            json.clear();
        }
        if (json.empty()) {
            return std::string(message);
        }
        return std::string(message) + "\n" + json;
    }
};

}  // namespace tobrins::common
