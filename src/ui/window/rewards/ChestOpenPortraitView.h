#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/LocaleArgument.h"
#include "config/UniversalRewardType.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/rewards/ChestOpenPortraitViewTemplate.h"

namespace tobrins::common {
class ISpriteProvider;
class UILocale;
}  // namespace tobrins::common
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::window::rewards {

// One reward item in portrait form, as the chest opening and the other reward windows hand it out.
//
// Its parts, by path under its object: "Background", "Icon", "Amount", "Name" and "GivenEffect".
class ChestOpenPortraitView : public platform::engine::Behaviour {
public:
    struct ViewData {
        tobrins::common::LocaleArgument Amount = std::string();
        std::optional<platform::assets::Sprite> Icon;
        std::string NameKey;
    };

    ChestOpenPortraitView(ChestOpenPortraitViewTemplate settings,
                          std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);
    ~ChestOpenPortraitView() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The template that makes portrait items of the settings, their backgrounds taken from the
    // provider.
    static platform::engine::ViewTemplate MakeTemplate(
        const ChestOpenPortraitViewTemplate& settings,
        std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);

    void SetValue(const ViewData& data);
    void SetBackground(config::UniversalRewardType type);
    // The reward summaries show the items without it.
    void SetGivenEffectVisible(bool isVisible);

    // The index of the background a reward kind shows.
    static std::size_t BackgroundIndex(config::UniversalRewardType type);

    tobrins::common::UILocale* Amount() const { return amount_.Get(); }
    tobrins::common::UILocale* Name() const { return name_.Get(); }
    platform::ui::Image* Icon() const { return icon_.Get(); }
    platform::ui::Image* Background() const { return background_.Get(); }
    platform::engine::GameObject* GivenEffect() const { return givenEffect_.lock().get(); }

protected:
    ChestOpenPortraitView(const ChestOpenPortraitView& other);
    void Awake() override;

private:
    ChestOpenPortraitViewTemplate settings_;
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::ui::ComponentRef<tobrins::common::UILocale> amount_;
    platform::ui::ComponentRef<platform::ui::Image> icon_;
    platform::ui::ComponentRef<tobrins::common::UILocale> name_;
    std::weak_ptr<platform::engine::GameObject> givenEffect_;
    platform::ui::ComponentRef<platform::ui::Image> background_;
};

}  // namespace tobrins::ui::window::rewards
