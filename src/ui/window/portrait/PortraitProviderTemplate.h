#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ui::window::portrait {

// What a portrait's template sets beside its tree: the key it is made under, the two looks of
// its progress bar and the keys of its level and progress texts (one and two parameters).
struct PortraitProviderTemplate {
    std::string Key = "PortraitProvider";
    std::string InProgressSprite = "ui.portrait.progress";
    std::string CompleteSprite = "ui.portrait.progress.complete";
    std::string LevelToken = "PortraitProvider_Level";
    std::string ProgressToken = "PortraitProvider_Progress";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PortraitProviderTemplate>& type) {
        type.Name("PortraitProviderTemplate")
            .Field("Key", &PortraitProviderTemplate::Key)
            .Field("InProgressSprite", &PortraitProviderTemplate::InProgressSprite)
            .Field("CompleteSprite", &PortraitProviderTemplate::CompleteSprite)
            .Field("LevelToken", &PortraitProviderTemplate::LevelToken)
            .Field("ProgressToken", &PortraitProviderTemplate::ProgressToken);
    }
};

}  // namespace tobrins::ui::window::portrait

TOBRINS_REFLECT_EXTERN(tobrins::ui::window::portrait::PortraitProviderTemplate)
