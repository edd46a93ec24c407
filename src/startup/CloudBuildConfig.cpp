/*
 * Turns the manifest's JSON text into a map from key to value and gives single values back as
 * text. The parsing constructor raises isCloudBuild_ as its last step, so each early exit or parse
 * error leaves a local build.
 */
#include "startup/CloudBuildConfig.h"

#include <utility>

#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::startup {

CloudBuildConfig::CloudBuildConfig(const std::optional<std::string>& manifestText) {
    if (!manifestText) {
        return;
    }
    try {
        platform::json::Value document = platform::json::Parse(*manifestText);
        if (!document.IsObject()) {
            platform::log::Logger::Error(
                "BuildConfig> the build manifest is {}, not an object; taken as a local build",
                platform::json::ToString(document.GetKind()));
            return;
        }
        for (auto& [key, value] : document.Members()) {
            // The parsed document is dropped after this loop, so its values can be moved out.
            manifest_.insert_or_assign(key, std::move(value));
        }
        isCloudBuild_ = true;
    } catch (const platform::json::JsonError& error) {
        platform::log::Logger::Error(
            "BuildConfig> the build manifest does not parse ({}); taken as a local build", error.what());
    }
}

// An empty map counts as a cloud build here too; its parameters then read as empty.
CloudBuildConfig::CloudBuildConfig(Manifest manifest) : manifest_(std::move(manifest)), isCloudBuild_(true) {}

std::string CloudBuildConfig::ReadParameter(std::string_view parameterName) const {
    const auto found = manifest_.find(std::string(parameterName));
    if (found == manifest_.end()) {
        return {};
    }
    const platform::json::Value& value = found->second;
    if (value.IsNull()) {
        return {};
    }
    // Strings are returned bare, without the quotes of JSON text.
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsNumber()) {
        return value.NumberText();
    }
    // What remains is a boolean, an array or an object, given as JSON text: a true value reads as
    // "true".
    return platform::json::Dump(value);
}

}  // namespace tobrins::startup
