#pragma once

#include <string_view>

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}

namespace tobrins::field::view {

// The overlay templates the game builds, under the names the overlay template sets use.
struct EntityUiViewTemplates {
    static constexpr std::string_view FilledEntity = "FilledEntityUiView";
    static constexpr std::string_view Worker = "WorkerEntityUiView";
    static constexpr std::string_view Dynamite = "DynamiteEntityUiView";
    static constexpr std::string_view Resource = "ResourceEntityUiView";
    static constexpr std::string_view Gate = "GateEntityUiView";
    static constexpr std::string_view Portal = "PortalEntityUiView";
    static constexpr std::string_view Cannon = "CannonEntityUiView";

    // These and the three shaft overlays.
    static void Register(platform::engine::ViewTemplateRegistry& registry);
};

}  // namespace tobrins::field::view
