/*
 * Assembles the offerwall button's object tree, then repaints it from each record it is given.
 * Build fixes the part names that the accessors and SetValue look up later, so a part renamed in
 * one place must be renamed in the other. SetValue sets the badges, timer and markers from the
 * record alone; the sprite also depends on the icon table.
 */
#include "ui/window/gamehud/OfferwallIconHudView.h"

#include "field/view/MarkersContainer.h"
#include "ui/common/ImageExtensions.h"
#include "ui/window/TimeView.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

OfferwallIconHudView& OfferwallIconHudView::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name);
    hudparts::ImageNode(root, "Icon");
    // Both badges start inactive, so a button that has had no record yet shows no bonus.
    hudparts::ImageNode(root, "BonusX3", {48.0f, 32.0f}).Owner().SetActive(false);
    hudparts::ImageNode(root, "Bonus50", {48.0f, 32.0f}).Owner().SetActive(false);
    TimeView::Build(root, "Timer");
    if (auto* timer = root.FindChild("Timer")) {
        platform::ui::RectTransform::Of(*timer).SetAnchoredPosition({0.0f, -56.0f});
    }
    field::view::MarkersContainer::Build(root, "Markers");
    auto& view = root.AddComponent<OfferwallIconHudView>();
    // The two bonus kinds share a sprite name, so only the badge and the timer tell them apart.
    view.SetIcons({{ads::OfferwallType::Basic, "offerwall_icon"},
                   {ads::OfferwallType::Bonus50Percent, "offerwall_icon_bonus"},
                   {ads::OfferwallType::BonusX3, "offerwall_icon_bonus"}});
    return view;
}

// The copy takes the icon table along, so a clone needs no SetIcons call of its own.
std::unique_ptr<platform::engine::Behaviour> OfferwallIconHudView::Clone() const {
    return std::unique_ptr<OfferwallIconHudView>(new OfferwallIconHudView(*this));
}

platform::ui::Image* OfferwallIconHudView::Icon() const {
    return hudparts::At<platform::ui::Image>(*this, "Icon");
}

TimeView* OfferwallIconHudView::Timer() const {
    return hudparts::At<TimeView>(*this, "Timer");
}

field::view::MarkersContainer* OfferwallIconHudView::Markers() const {
    return hudparts::At<field::view::MarkersContainer>(*this, "Markers");
}

void OfferwallIconHudView::SetValue(const ViewData& value) {
    EnsureCreated();
    SetClicked(value.Clicked);
    // For Bonus50Percent this is false: the timer still gets EndTime but stays hidden, "BonusX3"
    // goes off and "Bonus50" goes on.
    const bool tripleBonus = value.Type == ads::OfferwallType::BonusX3;
    if (auto* timer = Timer()) {
        timer->SetEndTime(value.EndTime);
        timer->SetIsVisible(tripleBonus);
    }
    hudparts::Show(*this, "BonusX3", tripleBonus);
    hudparts::Show(*this, "Bonus50", value.Type == ads::OfferwallType::Bonus50Percent);
    if (const auto found = icons_.find(value.Type); found != icons_.end()) {
        if (auto* icon = Icon()) {
            common::ImageExtensions::SetSpriteByName(*icon, found->second);
        }
    }
    if (auto* markers = Markers()) {
        markers->SetValue(value.MarkerData);
    }
}

}  // namespace tobrins::ui::window::gamehud
