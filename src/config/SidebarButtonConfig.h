#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "config/ButtonsContainerType.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// Where one HUD side button may go: its place among the others and the corners that may hold
// it. A copy is kept with every placed button, so a later config change does not move it.
struct SidebarButtonConfig {
    std::int32_t Priority = 0;
    std::vector<ButtonsContainerType> Containers;

    friend bool operator==(const SidebarButtonConfig&, const SidebarButtonConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SidebarButtonConfig>& type) {
        type.Name("SidebarButtonConfig")
            .Field("Priority", &SidebarButtonConfig::Priority, "priority")
            .Field("Containers", &SidebarButtonConfig::Containers, "containers");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::SidebarButtonConfig)
