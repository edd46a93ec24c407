#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// One selectable language of a language list.
struct LocalizationLanguage {
    std::string ShortName;
    std::string LocalizationKey;
    std::string FlagIconTemplate;

    // The flag icon's sprite name: the template with ShortName in place of {0}; a broken template
    // is given as it stands, with an error line.
    std::string GetIconName() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LocalizationLanguage>& type) {
        type.Name("LocalizationLanguage")
            .Field("ShortName", &LocalizationLanguage::ShortName, "shortName")
            .Field("LocalizationKey", &LocalizationLanguage::LocalizationKey, "localizationKey")
            .Field("FlagIconTemplate", &LocalizationLanguage::FlagIconTemplate, "iconTemplate");
    }
};

// A list of selectable languages with the default one.
struct LocalizationConfig {
    std::vector<LocalizationLanguage> languages;
    std::int32_t defaultLanguage = 0;
    bool useDeviceLanguage = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LocalizationConfig>& type) {
        type.Name("LocalizationConfig")
            .Field("languages", &LocalizationConfig::languages)
            .Field("defaultLanguage", &LocalizationConfig::defaultLanguage)
            .Field("useDeviceLanguage", &LocalizationConfig::useDeviceLanguage);
    }
};

}  // namespace tobrins::common

TOBRINS_REFLECT_EXTERN(tobrins::common::LocalizationLanguage)
TOBRINS_REFLECT_EXTERN(tobrins::common::LocalizationConfig)
