/*
 * Chooses the application config the game starts with and keeps a copy of it on disk. Construction
 * tries the disk copy first, then the built-in document, then the hard-coded values of Fallback.
 * Both file sources go through ReadAppConfigFile, which throws on failure, and the callers turn
 * that exception into a log line and the next source. UpdateAppConfig later puts the content's
 * config in front of the local one and rewrites the disk copy.
 */
#include "config/AppConfigProvider.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/json/JsonSettings.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog kAppConfigProviderLog{"Remote Configs"};

AppConfig ReadAppConfigFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(path);
    if (!text) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::optional<AppConfig> config = platform::json::FromJson<AppConfig>(*text);
    if (!config) {
        throw std::runtime_error(path.string() + " holds no application config");
    }
    // The explicit move is needed because *config is no plain local name, so returning it alone
    // would copy the whole config.
    return std::move(*config);
}

}  // namespace

// GetLocalAppConfig reads both paths, so the two path members must stay declared before
// appConfigLocal_: members are initialized in declaration order.
AppConfigProvider::AppConfigProvider(std::filesystem::path builtInResources,
                                     std::filesystem::path persistentDataDirectory)
    : builtInResources_(std::move(builtInResources)),
      persistentDataDirectory_(std::move(persistentDataDirectory)),
      appConfigLocal_(GetLocalAppConfig()) {}

std::filesystem::path AppConfigProvider::PersistentAppConfigDirectory() const {
    return persistentDataDirectory_ / TempDirectoryName;
}

std::filesystem::path AppConfigProvider::PersistentAppConfigPath() const {
    return PersistentAppConfigDirectory() / TempFileName;
}

AppConfig AppConfigProvider::GetLocalAppConfig() const {
    const std::filesystem::path path = PersistentAppConfigPath();
    if (platform::device::FileSystem::FileExists(path)) {
        try {
            return ReadAppConfigFile(path);
        } catch (const std::exception& error) {
            // An unreadable copy does not stop the start: control falls through to the built-in
            // config, which then overwrites that copy.
            kAppConfigProviderLog.Warning("Failed to load config from UserData: {}", error.what());
        }
    }
    return LoadAndSaveDefaultConfig();
}

AppConfig AppConfigProvider::LoadAndSaveDefaultConfig() const {
    try {
        AppConfig config = ReadAppConfigFile(builtInResources_ / (std::string(BuiltInAssetName) + ".json"));
        // SaveAppConfig catches its own exceptions, so a failed write still lets the config just
        // read be returned.
        SaveAppConfig(config);
        return config;
    } catch (const std::exception& error) {
        kAppConfigProviderLog.Error("Failed to load config from Resource: {}", error.what());
    }
    // The fallback is not saved, so the next start tries the files again.
    return Fallback();
}

void AppConfigProvider::UpdateAppConfig(std::shared_ptr<const AppConfig> appConfig) {
    if (appConfig == nullptr) {
        kAppConfigProviderLog.Warning("The content has no application config; the local one stays in use");
        return;
    }
    appConfigRemote_ = std::move(appConfig);
    // Saves through the member because the parameter has been moved from and is null here.
    SaveAppConfig(*appConfigRemote_);
}

void AppConfigProvider::SaveAppConfig(const AppConfig& appConfig) const {
    try {
        if (!platform::device::FileSystem::CreateDirectories(PersistentAppConfigDirectory())) {
            throw std::runtime_error("cannot create " + PersistentAppConfigDirectory().string());
        }
        const std::string text = platform::json::ToJson(
            appConfig, platform::json::JsonSettings{platform::json::Formatting::Indented});
        // The config holds what the client shares with the game server: only the user may read it.
        if (!platform::device::AtomicFile::Write(PersistentAppConfigPath(), text)) {
            throw std::runtime_error("cannot write " + PersistentAppConfigPath().string());
        }
    } catch (const std::exception& error) {
        kAppConfigProviderLog.Log("Error while save temp app config: {}", error.what());
    }
}

AppConfig AppConfigProvider::Fallback() {
    // Members not set below keep their defaults, so the addresses stay empty. The time-out of
    // 10000 ms is 10 seconds, the minimum fetch interval of 3600000 ms is one hour, and the
    // cache's 720 minutes are 12 hours.
    AppConfig config;
    config.TargetFps = 60;
    config.RemoteConfigsFetchTimeoutInMilliseconds = 10000;
    config.RemoteConfigsMinimumFetchInternalInMilliseconds = 3600000;
    config.RemoteConfigsCacheExpirationTimeInMinutes = 720;
    config.RemoteConfigsForceUpdateCheckInMinutes = 60;
    config.ServerRemoteConfigsRequestIntervalInMinutes = 30;
    return config;
}

}  // namespace tobrins::config
