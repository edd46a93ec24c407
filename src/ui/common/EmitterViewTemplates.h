#pragma once

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::common {

// The emitter templates the game builds, under the keys the emitter settings name: an icon, an
// icon with its amount, and the bonus level-up text. Each moves its "MovedContent" child.
struct EmitterViewTemplates {
    static constexpr const char* IconEmitterKey = "IconEmitter";
    static constexpr const char* IconAndTextEmitterKey = "IconAndTextEmitter";
    static constexpr const char* BonusLevelUpEmitterKey = "BonusLevelUpEmitter";

    static void Register(platform::engine::ViewTemplateRegistry& registry);

    static void BuildIconEmitter(platform::engine::GameObject& root);
    static void BuildIconAndTextEmitter(platform::engine::GameObject& root);
    static void BuildBonusLevelUpEmitter(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::common
