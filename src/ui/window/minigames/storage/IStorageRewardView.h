#pragma once

namespace tobrins::ui::window::minigames::storage {

// A prize's picture placed inside a crate: an image, or a booster's ignite view.
class IStorageRewardView {
public:
    virtual ~IStorageRewardView() = default;

protected:
    IStorageRewardView() = default;
    IStorageRewardView(const IStorageRewardView&) = default;
    IStorageRewardView& operator=(const IStorageRewardView&) = default;
};

}  // namespace tobrins::ui::window::minigames::storage
