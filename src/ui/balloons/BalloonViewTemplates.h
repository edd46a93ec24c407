#pragma once

#include <string_view>

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::balloons {

// The balloon view templates the game builds, under the keys the shared view template table
// names.
struct BalloonViewTemplates {
    static constexpr std::string_view AdvancedBalloonKey = "AdvancedBalloon";

    static void Register(platform::engine::ViewTemplateRegistry& registry);
    // A body with a tip and a one-parameter text, tagged so a touch on it keeps it open.
    static void BuildAdvancedBalloon(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::balloons
