#pragma once

#include <memory>
#include <string>

#include "common/ChestVisualType.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::common {

class ChestThirdDRender;

// The reward at the end of a progress bar: an icon, or a chest model in its container, with an
// optional count. Parts: "ChestContainer" holding "ChestContainer/Chest" (the chest model),
// "Icon" and "Count".
class ProgressBarRewardView : public platform::engine::Behaviour {
public:
    static ProgressBarRewardView& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ProgressBarRewardView>();
    }

    // The sprite by name.
    void SetSprite(const std::string& sprite);
    void SetSprite(const std::string& sprite, const std::string& count);
    void SetThirdDModel(tobrins::common::ChestVisualType chestType);
    void SetThirdDModel(tobrins::common::ChestVisualType chestType, const std::string& count);

private:
    void Bind() const;
    void SetCount(const std::string& count);

    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<ChestThirdDRender> chestThirdDRender_;
    mutable std::weak_ptr<platform::engine::GameObject> chestContainer_;
    mutable platform::ui::ComponentRef<platform::ui::Image> icon_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> count_;
};

}  // namespace tobrins::ui::common
