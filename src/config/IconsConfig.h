/*
 * Holds the HUD's sidebar button settings as one reflected record, whose single field is described
 * under the name "icons" for reading and writing.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "config/SidebarButtonConfigs.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The sidebar icons of the HUD.
struct IconsConfig {
    SidebarButtonConfigs Icons;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<IconsConfig>& type) {
        type.Name("IconsConfig").Field("Icons", &IconsConfig::Icons, "icons");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::IconsConfig)
