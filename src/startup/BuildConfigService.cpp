/*
 * Loads the build manifest into a CloudBuildConfig and answers questions about the build from it.
 * The text getters go through IsCloudBuild first, so they return empty strings both before
 * Initialize and in a local build.
 */
#include "startup/BuildConfigService.h"

#include <optional>
#include <utility>

#include "platform/device/FileSystem.h"
#include "platform/log/Logger.h"

namespace tobrins::startup {

BuildConfigService::BuildConfigService(std::filesystem::path contentDirectory)
    : contentDirectory_(std::move(contentDirectory)) {}

void BuildConfigService::Initialize() {
    const std::filesystem::path path = contentDirectory_ / kManifestPath;
    std::optional<std::string> text;
    // A missing file is normal for a local build: text stays empty and no error is logged.
    if (platform::device::FileSystem::FileExists(path)) {
        text = platform::device::FileSystem::ReadAllText(path);
    }
    // Created even without a manifest, so Config is not null from here on. Running Initialize
    // again replaces the object and invalidates pointers obtained from Config.
    config_ = std::make_unique<CloudBuildConfig>(text);
    if (config_->IsCloudBuild()) {
        platform::log::Logger::Log("git\nCommit:{}\nBranch:{}\nBuild start time:{}", Commit(), Branch(),
                                   BuildStartTime());
    }
}

bool BuildConfigService::IsCloudBuild() const {
    // The null test must come first, as config_ is empty before Initialize.
    return config_ != nullptr && config_->IsCloudBuild();
}

std::string BuildConfigService::Commit() const {
    return IsCloudBuild() ? config_->ScmCommitId() : std::string();
}

std::string BuildConfigService::Branch() const {
    return IsCloudBuild() ? config_->ScmBranch() : std::string();
}

std::string BuildConfigService::BuildStartTime() const {
    return IsCloudBuild() ? config_->BuildStartTime() : std::string();
}

}  // namespace tobrins::startup
