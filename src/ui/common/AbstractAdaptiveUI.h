#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::ui {
class RectTransform;
}

namespace tobrins::ui::common {

// The base of every full-screen window and popup view: the part of the view that must stay clear
// of display cut-outs and rounded corners is fitted into the device's safe area.
class AbstractAdaptiveUI : public platform::engine::Behaviour {
public:
    // The rectangle kept inside the safe area; none leaves the view as it is.
    platform::ui::RectTransform* SafeAreaContent() const;
    void SetSafeAreaContent(platform::ui::RectTransform* content);

    // The content's anchors become the safe area's share of the screen.
    void Adapt();

private:
    platform::ui::ComponentRef<platform::ui::RectTransform> safeAreaContent_;
};

}  // namespace tobrins::ui::common
