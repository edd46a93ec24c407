#pragma once

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::banners {

// The no-ads banner templates the game builds, under the keys the shared view template table
// names.
struct BannerViewTemplates {
    static void Register(platform::engine::ViewTemplateRegistry& registry);

    static void BuildPermanentNoAdsBanner(platform::engine::GameObject& root);
    // Three daily reward slots.
    static void BuildTemporaryNoAdsBanner(platform::engine::GameObject& root);
    static void BuildTemporaryNoAdsBannerActive(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::banners
