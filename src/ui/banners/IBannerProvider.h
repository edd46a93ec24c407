#pragma once

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::banners {

// A popup or window with a slot for a no-ads banner.
class IBannerProvider {
public:
    // The slot; its object is shown or hidden as a whole. Nullptr when the view has none.
    virtual platform::engine::GameObject* BannerHolder() const = 0;

protected:
    ~IBannerProvider() = default;
};

}  // namespace tobrins::ui::banners
