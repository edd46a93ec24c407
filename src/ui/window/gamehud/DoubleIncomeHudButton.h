#pragma once

#include <memory>
#include <optional>

#include "field/view/Marker.h"
#include "ui/window/gamehud/HudButtonBase.h"
#include "ui/window/gamehud/IHudButton.h"

namespace tobrins::field::view {
class MarkersContainer;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::window::gamehud {

struct DoubleIncomeHudButtonViewData {
    std::optional<field::view::Marker::ViewData> Marker;
    UnitObserver Clicked;
    bool HasPermanentNoAds = false;
    bool DoubleIncomeActive = false;
    // 0 to 1: how much of the double income's time is left.
    float Progress = 0.0f;

    friend bool operator==(const DoubleIncomeHudButtonViewData&,
                           const DoubleIncomeHudButtonViewData&) = default;
};

// The sidebar button of the double income watched for an ad. Parts: "HasNoAds" (the look of a
// player without ads for good), "DoubleIncomeActive" (the look while it runs), "Progress" (a
// filled image) and "Markers".
class DoubleIncomeHudButton : public HudButtonBase, public IHudButton<DoubleIncomeHudButtonViewData> {
public:
    using ViewData = DoubleIncomeHudButtonViewData;

    static DoubleIncomeHudButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value) override;

    platform::ui::Image* ProgressBar() const;
    field::view::MarkersContainer* Markers() const;
};

}  // namespace tobrins::ui::window::gamehud
