#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/GameModeBundle.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/window/WindowProvider.h"

namespace tobrins::state {

// The window templates: one set for the main game, one for every event.
class WindowsBundle : public common::GameModeBundle<ui::window::WindowProvider> {
public:
    static constexpr std::string_view AssetTypeName = "WindowsBundle";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WindowsBundle>& type) {
        type.Name("WindowsBundle").Base<common::GameModeBundle<ui::window::WindowProvider>>();
    }
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::WindowsBundle)
