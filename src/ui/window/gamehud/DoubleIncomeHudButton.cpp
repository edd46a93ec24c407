/*
 * Builds the double-income button and redraws it from one value. HasPermanentNoAds and
 * DoubleIncomeActive pick between two looks under the same root, while the bar and the markers are
 * updated whichever look is on.
 */
#include "ui/window/gamehud/DoubleIncomeHudButton.h"

#include "field/view/MarkersContainer.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

DoubleIncomeHudButton& DoubleIncomeHudButton::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name);
    // Both looks start hidden, as the choice between them comes with the first SetValue.
    hudparts::ImageNode(root, "HasNoAds").Owner().SetActive(false);
    hudparts::ImageNode(root, "DoubleIncomeActive").Owner().SetActive(false);
    auto& progress = hudparts::ImageNode(root, "Progress", {100.0f, 12.0f});
    progress.SetType(platform::ui::ImageType::Filled);
    progress.SetFillMethod(platform::ui::FillMethod::Horizontal);
    progress.SetFillAmount(0.0f);
    field::view::MarkersContainer::Build(root, "Markers");
    return root.AddComponent<DoubleIncomeHudButton>();
}

std::unique_ptr<platform::engine::Behaviour> DoubleIncomeHudButton::Clone() const {
    return std::unique_ptr<DoubleIncomeHudButton>(new DoubleIncomeHudButton(*this));
}

platform::ui::Image* DoubleIncomeHudButton::ProgressBar() const {
    return hudparts::At<platform::ui::Image>(*this, "Progress");
}

field::view::MarkersContainer* DoubleIncomeHudButton::Markers() const {
    return hudparts::At<field::view::MarkersContainer>(*this, "Markers");
}

void DoubleIncomeHudButton::SetValue(const ViewData& value) {
    EnsureCreated();
    if (auto* markers = Markers()) {
        markers->SetValue(value.Marker);
    }
    SetClicked(value.Clicked);
    // With both flags false neither look shows; with both true only "HasNoAds" does.
    hudparts::Show(*this, "HasNoAds", value.HasPermanentNoAds);
    // Ads off for good outrank a running double income: its look never shows then.
    hudparts::Show(*this, "DoubleIncomeActive", value.DoubleIncomeActive && !value.HasPermanentNoAds);
    if (auto* progress = ProgressBar()) {
        // Passed on unchanged, so the caller keeps it within 0 to 1; 0.25 fills a quarter of the
        // bar.
        progress->SetFillAmount(value.Progress);
    }
}

}  // namespace tobrins::ui::window::gamehud
