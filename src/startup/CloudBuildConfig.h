#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"

namespace tobrins::startup {

// The manifest that the build service places among the built-in content: where the build came
// from (commit, branch, start time) and a few facts about it. A build without one is a local build.
class CloudBuildConfig {
public:
    using Manifest = platform::json::OrderedMap<std::string, platform::json::Value>;

    // No manifest: not a cloud build, every value empty.
    CloudBuildConfig() = default;
    // The manifest's text; nothing means there is no manifest. Text that is no JSON object is
    // logged as an error and treated as no manifest, so a broken build file cannot stop the game.
    explicit CloudBuildConfig(const std::optional<std::string>& manifestText);
    // A manifest the build service already parsed.
    explicit CloudBuildConfig(Manifest manifest);

    bool IsCloudBuild() const { return isCloudBuild_; }

    // The value's text, or empty when the key is missing or its value is null.
    std::string ReadParameter(std::string_view parameterName) const;

    std::string ScmCommitId() const { return ReadParameter("scmCommitId"); }
    std::string ScmBranch() const { return ReadParameter("scmBranch"); }
    std::string BuildStartTime() const { return ReadParameter("buildStartTime"); }
    std::string CloudBuildTargetName() const { return ReadParameter("cloudBuildTargetName"); }
    std::string BuildNumber() const { return ReadParameter("buildNumber"); }
    std::string ProjectId() const { return ReadParameter("projectId"); }
    std::string BundleId() const { return ReadParameter("bundleId"); }
    std::string EngineVersion() const { return ReadParameter("engineVersion"); }

private:
    Manifest manifest_;
    bool isCloudBuild_ = false;
};

}  // namespace tobrins::startup
