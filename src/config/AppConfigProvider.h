#pragma once

#include <filesystem>
#include <memory>

#include "config/AppConfig.h"

namespace tobrins::config {

// The application config before any content is loaded: the copy the last run left on disk, else
// the one built into the application ("app"); once the content's own application config is loaded,
// that one. Each adopted config is written back as the disk copy for the next start.
class AppConfigProvider {
public:
    static constexpr const char* BuiltInAssetName = "app";
    static constexpr const char* TempDirectoryName = "_remote_configs_temp";
    static constexpr const char* TempFileName = "temp_appConfig.json";

    // `builtInResources` holds "app.json"; `persistentDataDirectory` is where the copy is kept.
    AppConfigProvider(std::filesystem::path builtInResources, std::filesystem::path persistentDataDirectory);

    // The content's config once adopted, else the local one.
    const AppConfig& Config() const { return appConfigRemote_ ? *appConfigRemote_ : appConfigLocal_; }
    const AppConfig& LocalConfig() const { return appConfigLocal_; }
    bool HasRemoteConfig() const { return appConfigRemote_ != nullptr; }

    std::filesystem::path PersistentAppConfigDirectory() const;
    std::filesystem::path PersistentAppConfigPath() const;

    // Adopts the application config the content carried and keeps it as the disk copy; a null
    // config (the content had none) changes nothing.
    void UpdateAppConfig(std::shared_ptr<const AppConfig> appConfig);
    // Writes the disk copy; a failure is logged and ignored.
    void SaveAppConfig(const AppConfig& appConfig) const;

    // What the game runs with when neither copy can be read: every period and time-out has a
    // working value, so no timer runs with a period of 0.
    static AppConfig Fallback();

private:
    AppConfig GetLocalAppConfig() const;
    AppConfig LoadAndSaveDefaultConfig() const;

    std::filesystem::path builtInResources_;
    std::filesystem::path persistentDataDirectory_;
    AppConfig appConfigLocal_;
    std::shared_ptr<const AppConfig> appConfigRemote_;
};

}  // namespace tobrins::config
