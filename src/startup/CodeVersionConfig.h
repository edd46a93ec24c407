#pragma once

#include "platform/reflect/ExternType.h"

#include <filesystem>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::startup {

// The version of the game's code, an authored document of the content pack; shown on the debug
// overlay and compared by the forced-update check.
struct CodeVersionConfig {
    static constexpr const char* kAssetPath = "build/codeVersionConfig.json";

    std::string Version;

    // A missing or broken document is logged and gives an empty version.
    static CodeVersionConfig Load(const std::filesystem::path& contentDirectory);

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CodeVersionConfig>& type) {
        type.Name("CodeVersionConfig").Field("Version", &CodeVersionConfig::Version);
    }
};

}  // namespace tobrins::startup

TOBRINS_REFLECT_EXTERN(tobrins::startup::CodeVersionConfig)
