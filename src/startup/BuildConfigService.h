#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "startup/CloudBuildConfig.h"

namespace tobrins::startup {

// Where this build came from, for the settings popup, the session analytics and the exception
// snapshot. Reads the build manifest of the content pack once, at start-up.
class BuildConfigService {
public:
    // Inside the content pack; a local build has none.
    static constexpr const char* kManifestPath = "build/cloudBuildManifest.json";

    explicit BuildConfigService(std::filesystem::path contentDirectory);

    void Initialize();

    // Nothing before Initialize.
    const CloudBuildConfig* Config() const { return config_.get(); }

    bool IsCloudBuild() const;
    // Empty when this is no cloud build.
    std::string Commit() const;
    std::string Branch() const;
    std::string BuildStartTime() const;

private:
    std::filesystem::path contentDirectory_;
    std::unique_ptr<CloudBuildConfig> config_;
};

}  // namespace tobrins::startup
