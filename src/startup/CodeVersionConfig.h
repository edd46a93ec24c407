#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::startup {

// The version of the game's code, an authored document of the content pack; shown on the debug
// overlay. The forced-update check compares the build number made from it when the game was
// configured.
struct CodeVersionConfig {
    static constexpr const char* kAssetPath = "build/codeVersionConfig.json";

    std::string Version;
    // Not part of the document: the build's own number; 0 for none.
    std::int64_t BuildNumber = 0;

    // A missing or broken document is logged and gives an empty version; the build number is
    // the build's whatever the document says.
    static CodeVersionConfig Load(const std::filesystem::path& contentDirectory);

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CodeVersionConfig>& type) {
        type.Name("CodeVersionConfig").Field("Version", &CodeVersionConfig::Version);
    }
};

}  // namespace tobrins::startup

TOBRINS_REFLECT_EXTERN(tobrins::startup::CodeVersionConfig)
