#pragma once

#include <optional>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::ui {
class RectTransform;
}

namespace tobrins::ui::common {

// The base of every full-screen window and popup view: the part of the view that must stay clear
// of display cut-outs and rounded corners is fitted into the device's safe area, again whenever the
// screen or its safe area changes (a resized window) after the first fit.
class AbstractAdaptiveUI : public platform::engine::Behaviour {
public:
    // The rectangle kept inside the safe area; none leaves the view as it is.
    platform::ui::RectTransform* SafeAreaContent() const;
    void SetSafeAreaContent(platform::ui::RectTransform* content);

    // The content's anchors become the safe area's share of the screen.
    void Adapt();

protected:
    // A subclass that overrides it calls this one too.
    void LateUpdate() override;

private:
    struct Fitted {
        platform::device::ScreenRect safeArea;
        platform::device::ScreenSize screen;
        bool operator==(const Fitted&) const = default;
    };
    static Fitted Current();

    platform::ui::ComponentRef<platform::ui::RectTransform> safeAreaContent_;
    std::optional<Fitted> fitted_;
};

}  // namespace tobrins::ui::common
