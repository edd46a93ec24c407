#include "common/LocalizationConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "common/CompositeFormat.h"
#include "platform/log/Logger.h"

namespace tobrins::common {

std::string LocalizationLanguage::GetIconName() const {
    const LocaleArgument name(ShortName);
    std::string error;
    if (auto icon = CompositeFormat::TryFormat(FlagIconTemplate, std::span(&name, 1), &error)) {
        return std::move(*icon);
    }
    platform::log::Logger::Error("Locale> The flag icon template \"{}\" is broken: {}", FlagIconTemplate,
                                 error);
    return FlagIconTemplate;
}

}  // namespace tobrins::common

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::common::LocalizationLanguage)
TOBRINS_REFLECT_INSTANTIATE(tobrins::common::LocalizationConfig)
