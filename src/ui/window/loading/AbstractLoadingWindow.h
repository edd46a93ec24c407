#pragma once

#include <optional>

#include "common/EventType.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/ComponentRef.h"
#include "ui/common/AbstractAdaptiveUI.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::window::loading {

// A screen that covers everything while nothing playable is shown: a picture over the whole screen
// and the name of the mode being loaded.
//
//   <window>          Canvas, the window's component
//     Background      Image over the whole screen
//     NameLabel       Text, UILocale
class AbstractLoadingWindow : public common::AbstractAdaptiveUI {
public:
    // The frame every loading window has.
    static void BuildFrame(platform::engine::GameObject& root);

    // The locale key of the mode's display name.
    void SetNameTokenForEvent(tobrins::common::EventType eventType);
    // Nothing leaves the picture the template gives.
    void SetBackgroundImage(const std::optional<platform::assets::Sprite>& sprite);

    tobrins::common::UILocale* NameLabel() const { return nameLabel_.Get(); }
    platform::ui::Image* BackgroundImage() const { return backgroundImage_.Get(); }

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> nameLabel_;
    platform::ui::ComponentRef<platform::ui::Image> backgroundImage_;
};

}  // namespace tobrins::ui::window::loading
