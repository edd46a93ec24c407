#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "ui/window/minigames/storage/IStorageRewardView.h"

namespace tobrins::platform::assets {
struct Sprite;
}

namespace tobrins::ui::window::minigames::storage {

// A prize shown as one picture, the image of the part "Image".
class StorageImageRewardView : public platform::engine::Behaviour, public IStorageRewardView {
public:
    static constexpr std::string_view TemplateKey = "StorageImageRewardView";

    StorageImageRewardView() = default;
    static StorageImageRewardView& Build(platform::engine::GameObject& parent);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<StorageImageRewardView>();
    }

    // The picture by its name in the loaded mode's sprites; an empty name leaves the image bare.
    void SetIcon(std::string_view sprite);
};

}  // namespace tobrins::ui::window::minigames::storage
