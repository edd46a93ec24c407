#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Vector2.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::input {
class PointerDevice;
}
namespace tobrins::platform::ui {
class Button;
class CanvasGroup;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::shop {

// A banner of the shop that opens the offerwall, with the time its bonus has left and the bonus
// ("+50%", "x3"); an info button shows a tooltip that a press anywhere outside it closes.
//
// Parts: "ShowButton", and the optional "Timer" and "Bonus" (locale texts), "InfoButton" and
// "Tooltip" (a canvas group).
class ShopOfferwallView : public platform::engine::Behaviour {
public:
    struct ViewData {
        std::int64_t EndTime = 0;
        std::string Bonus;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    static constexpr double DefaultTooltipShowHideDurationSec = 0.15;

    static ShopOfferwallView& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);
    const ViewData& Value() const { return value_; }

    platform::reactive::Observable<platform::reactive::Unit> ShowOfferwallClicked() const;

    // The presses that close the tooltip when they land outside it.
    void Setup(platform::input::PointerDevice* pointer);

    void ShowTooltip();
    void CloseTooltip();
    // A press at a screen point: outside the open tooltip it closes the tooltip.
    void OnPointerDown(platform::ui::Vector2 screenPoint);
    bool IsTooltipShown() const { return tooltipShown_; }

    // Writes the time left into the timer; done once a second while the view lives.
    void RefreshTimer();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind() const;

    ViewData value_;
    double tooltipShowHideDurationSec_ = DefaultTooltipShowHideDurationSec;
    double secondLeft_ = 1.0;
    bool tooltipShown_ = false;
    // Alpha the tooltip fades towards and the fade's seconds left; negative when no fade runs.
    float tooltipTargetAlpha_ = 0.0f;
    double tooltipFadeLeft_ = -1.0;
    platform::reactive::CompositeDisposable outsideClicks_;
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Button> showButton_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> timer_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> bonus_;
    mutable platform::ui::ComponentRef<platform::ui::Button> infoButton_;
    mutable platform::ui::ComponentRef<platform::ui::CanvasGroup> tooltip_;
};

}  // namespace tobrins::ui::window::shop
