/*
 * Builds one hidden node holding a ready-made button for each kind the sidebars can show, and
 * finds those buttons again by name. Build and the accessors are tied together only by the node
 * names and the component types, so a name changed on one side must be changed on the other.
 * Several templates share a class, for example "MiniGame" and "JettonsShop", and there the name
 * alone tells them apart. The pointers handed out refer to the templates themselves; a caller
 * makes copies and leaves the originals in place.
 */
#include "ui/window/gamehud/SidebarButtonTemplates.h"

#include "ui/window/gamehud/AdventureHudButton.h"
#include "ui/window/gamehud/DelayedRewardsHudButton.h"
#include "ui/window/gamehud/DoubleIncomeHudButton.h"
#include "ui/window/gamehud/HudButtonParts.h"
#include "ui/window/gamehud/JettonsHudButton.h"
#include "ui/window/gamehud/OfferwallIconHudView.h"
#include "ui/window/gamehud/PiggyBankHudView.h"
#include "ui/window/gamehud/SidebarButton.h"
#include "ui/window/gamehud/SidebarButtonSimple.h"
#include "ui/window/gamehud/WheelHudButton.h"

namespace tobrins::ui::window::gamehud {

namespace {

// The picture of a sidebar button that shows no icon of its own, under its badges; the view skin
// gives it the button's picture by the button's name.
void SidebarButtonArt(const platform::engine::Behaviour& button) {
    // Index 0 makes the picture the first sibling, so it is drawn before the badges that the
    // button's own Build has already added.
    hudparts::ImageNode(button.Owner(), "Art").Owner().SetSiblingIndex(0);
}

}  // namespace

SidebarButtonTemplates& SidebarButtonTemplates::Build(platform::engine::GameObject& parent) {
    platform::engine::GameObject& root = parent.CreateChild("Templates");
    // The templates are copied, never shown.
    root.SetActive(false);
    // Build returns the new button, which goes straight to the helper: the picture can only be
    // added once the button's root exists.
    SidebarButtonArt(SidebarButtonSimple::Build(root, "Mail"));
    SidebarButtonArt(DoubleIncomeHudButton::Build(root, "DoubleIncome"));
    SidebarButtonArt(JettonsHudButton::Build(root, "MiniGame"));
    SidebarButtonArt(PiggyBankHudView::Build(root, "PiggyBank"));
    // No picture is added here, because this class makes an "Icon" node whose sprite comes with
    // the button's record.
    SidebarButton::Build(root, "ChainPromotion");
    DelayedRewardsHudButton::Build(root, "DelayedRewards");
    SidebarButton::Build(root, "SidebarButton");
    OfferwallIconHudView::Build(root, "Offerwall");
    AdventureHudButton::Build(root, "Adventure");
    SidebarButtonArt(SidebarButtonSimple::Build(root, "DailyTasks"));
    WheelHudButton::Build(root, "Wheel");
    SidebarButtonArt(JettonsHudButton::Build(root, "JettonsShop"));
    SidebarButtonArt(SidebarButtonSimple::Build(root, "RubyPromotion"));
    return root.AddComponent<SidebarButtonTemplates>();
}

// Like the accessors below, this searches at the time of the call and needs both the child's name
// and its component type to match.
SidebarButtonSimple* SidebarButtonTemplates::Mail() const {
    return hudparts::At<SidebarButtonSimple>(*this, "Mail");
}
DoubleIncomeHudButton* SidebarButtonTemplates::DoubleIncome() const {
    return hudparts::At<DoubleIncomeHudButton>(*this, "DoubleIncome");
}
JettonsHudButton* SidebarButtonTemplates::MiniGame() const {
    return hudparts::At<JettonsHudButton>(*this, "MiniGame");
}
PiggyBankHudView* SidebarButtonTemplates::PiggyBank() const {
    return hudparts::At<PiggyBankHudView>(*this, "PiggyBank");
}
SidebarButton* SidebarButtonTemplates::ChainPromotion() const {
    return hudparts::At<SidebarButton>(*this, "ChainPromotion");
}
DelayedRewardsHudButton* SidebarButtonTemplates::DelayedRewards() const {
    return hudparts::At<DelayedRewardsHudButton>(*this, "DelayedRewards");
}
// The one accessor whose name differs from its node: the node is "SidebarButton", which is also
// the name of the returned class.
SidebarButton* SidebarButtonTemplates::SidebarButtonTemplate() const {
    return hudparts::At<SidebarButton>(*this, "SidebarButton");
}
OfferwallIconHudView* SidebarButtonTemplates::Offerwall() const {
    return hudparts::At<OfferwallIconHudView>(*this, "Offerwall");
}
AdventureHudButton* SidebarButtonTemplates::Adventure() const {
    return hudparts::At<AdventureHudButton>(*this, "Adventure");
}
SidebarButtonSimple* SidebarButtonTemplates::DailyTasks() const {
    return hudparts::At<SidebarButtonSimple>(*this, "DailyTasks");
}
WheelHudButton* SidebarButtonTemplates::Wheel() const {
    return hudparts::At<WheelHudButton>(*this, "Wheel");
}
JettonsHudButton* SidebarButtonTemplates::JettonsShop() const {
    return hudparts::At<JettonsHudButton>(*this, "JettonsShop");
}
SidebarButtonSimple* SidebarButtonTemplates::RubyPromotion() const {
    return hudparts::At<SidebarButtonSimple>(*this, "RubyPromotion");
}

}  // namespace tobrins::ui::window::gamehud
