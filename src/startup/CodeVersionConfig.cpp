/*
 * Loads the authored version from the content pack and joins it with the build number compiled
 * into the game. A missing or unreadable document yields an empty version with a warning. The
 * version is also compared with the compiled one, but a difference is only logged.
 */
#include "startup/CodeVersionConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <optional>

#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "startup/BuildNumber.h"

namespace tobrins::startup {

CodeVersionConfig CodeVersionConfig::Load(const std::filesystem::path& contentDirectory) {
    const std::filesystem::path path = contentDirectory / kAssetPath;
    CodeVersionConfig config;
    // Set before the file is read, so the early return carries it too. The qualifier is needed
    // because the plain name means the member here.
    config.BuildNumber = startup::BuildNumber;
    const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(path);
    if (!text) {
        platform::log::Logger::Warning("BuildConfig> no code version at {}; the version stays empty",
                                       path.string());
        return config;
    }
    try {
        platform::json::PopulateObject(*text, config);
    } catch (const platform::json::JsonError& error) {
        platform::log::Logger::Warning(
            "BuildConfig> the code version at {} does not read ({}); the version stays empty", path.string(),
            error.what());
        // A fresh object is returned because config may already be partly filled when the error is
        // thrown.
        return CodeVersionConfig{{}, startup::BuildNumber};
    }
    if (config.Version != BuildVersion) {
        platform::log::Logger::Warning(
            "BuildConfig> the content names the version {} but the game was built as {} (build number {})",
            config.Version, BuildVersion, startup::BuildNumber);
    }
    // After a mismatch the document's version is still the one returned, not BuildVersion.
    return config;
}

}  // namespace tobrins::startup

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::startup::CodeVersionConfig)
