/*
 * Holds one HUD button placement as a plain value that can be compared and described for
 * reflection, with enum defaults that mark an unfilled one.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "common/GameMode.h"
#include "config/ButtonsContainerType.h"
#include "config/SidebarButtonConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// A side button placed on the HUD: which, in which mode, and in which corner.
struct HudButtonData {
    std::string Id;
    // The qualified type name is needed because the member of the same name hides the enum inside
    // the struct.
    common::GameMode GameMode = common::GameMode::Undefined;
    std::string Group;
    config::SidebarButtonConfig Config;
    config::ButtonsContainerType Container = config::ButtonsContainerType::None;

    // Compares all five members, so two entries with the same Id but different Container values
    // are unequal.
    friend bool operator==(const HudButtonData&, const HudButtonData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<HudButtonData>& type) {
        type.Name("HudButtonData")
            .Field("Id", &HudButtonData::Id, "id")
            .Field("GameMode", &HudButtonData::GameMode, "gameMode")
            .Field("Group", &HudButtonData::Group, "group")
            .Field("Config", &HudButtonData::Config, "config")
            .Field("Container", &HudButtonData::Container, "container");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::HudButtonData)
