#pragma once

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::banners {

// The no-ads banner slot that a popup offering what an ad gives (doubled income, a watched ad's
// reward, the offline income) keeps under its panel: a strip as wide as the panel, hidden until the
// banner controller puts a banner in it. The view answers it as its IBannerProvider holder.
class BannerSlot {
public:
    static constexpr const char* Name = "BannerHolder";
    // Screen units under the panel.
    static constexpr float Height = 260.0f;
    static constexpr float Gap = 24.0f;

    // The slot, as the last child of the panel (so that it draws over the panel's own parts).
    static platform::engine::GameObject& Build(platform::engine::GameObject& panel);
    // The panel's slot; none when it has none or it is gone.
    static platform::engine::GameObject* Find(platform::engine::GameObject& panel);
};

}  // namespace tobrins::ui::banners
