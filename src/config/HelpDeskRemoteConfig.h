/*
 * Holds one remote flag, found under the key that RemoteName returns and bound by its reflection
 * to the field name "isHelpDeskEnabled".
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "config/IRemoteConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

class HelpDeskRemoteConfig : public IRemoteConfig {
public:
    static constexpr const char* Name = "helpDesk_remote_config";

    // False until a value is read into the model, so the default is off.
    bool IsHelpDeskEnabled = false;

    std::string RemoteName() const override { return Name; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<HelpDeskRemoteConfig>& type) {
        type.Name("HelpDeskRemoteConfig")
            .Field("IsHelpDeskEnabled", &HelpDeskRemoteConfig::IsHelpDeskEnabled, "isHelpDeskEnabled");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::HelpDeskRemoteConfig)
