/*
 * Builds the help popup's three pages and shows one at a time. Build lays out the named parts,
 * PopupAwake finds them again by those names and gives each page its animation component, and Show
 * switches the pages and starts the animation. The page names, the stored page references and the
 * numeric values of HelpWindowType share one order, so a change to one must be made in all.
 */
#include "ui/popup/magiclevel/MagicLevelHelpProvider.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/MagicLevelWindowHelp.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::popup::magiclevel {

using platform::engine::GameObject;
namespace parts = window::portrait::parts;

namespace magic_level_help_detail {

// Indexed together with the texts below and the stored pages; PopupAwake also looks the pages up
// by these names.
constexpr std::array<const char*, 3> kPageNames{"MagicLevelPage", "LegendaryItemPage", "RareItemPage"};
constexpr std::array<const char*, 3> kPageTexts{"MagicLevelHelp_MagicLevel", "MagicLevelHelp_LegendaryItems",
                                                "MagicLevelHelp_RareItems"};

// The page's pictures and arrows, in a row under its text.
void BuildPage(GameObject& content, const char* name, const char* text) {
    GameObject& page = parts::Part(content, name, {0.0f, 0.0f}, {640.0f, 500.0f});
    parts::Label(parts::Part(page, "Text", {0.0f, 180.0f}, {600.0f, 100.0f}), text);
    // PopupAwake wires the animation by these names, so a renamed part must be renamed there too.
    constexpr std::array<const char*, 7> kParts{"Picture1", "Arrow1", "Picture2", "ArrowReversed",
                                                "Picture3", "Arrow2", "Picture4"};
    // Seven parts 90 apart run from -270 to 270, centred on the page; at 80 wide they leave gaps
    // of 10 and span 620 of the page's 640.
    float x = -270.0f;
    for (const char* part : kParts) {
        parts::Picture(parts::Part(page, part, {x, -40.0f}, {80.0f, 80.0f}));
        x += 90.0f;
    }
}

// Gives null for a part that is not found, so the animation's field for it is left null.
platform::ui::RectTransform* RectAt(GameObject& page, const char* path) {
    GameObject* part = page.FindChild(path);
    return part != nullptr ? &platform::ui::RectTransform::Of(*part) : nullptr;
}

}  // namespace magic_level_help_detail

void MagicLevelHelpProvider::Build(GameObject& root) {
    namespace detail = magic_level_help_detail;
    GameObject& content = BuildFrame(root, 0.6f);
    for (std::size_t index = 0; index < detail::kPageNames.size(); ++index) {
        detail::BuildPage(content, detail::kPageNames[index], detail::kPageTexts[index]);
    }
    // Added once the pages exist, since PopupAwake looks for them under the content.
    root.AddComponent<MagicLevelHelpProvider>();
}

void MagicLevelHelpProvider::PopupAwake() {
    namespace detail = magic_level_help_detail;
    const platform::engine::ViewBinder binder(Owner(), std::string(ViewType));
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        GameObject& page = binder.Child(std::string("Content/") + detail::kPageNames[index]);
        // A page that already has the component keeps its own wiring and timings; the values below
        // apply only to one added here.
        auto* help = page.GetComponent<common::MagicLevelWindowHelp>();
        if (help == nullptr) {
            // The page's animation is made here, wired to the parts its template gave it.
            help = &page.AddComponent<common::MagicLevelWindowHelp>();
            help->object1 = detail::RectAt(page, "Picture1");
            help->object2 = detail::RectAt(page, "Picture2");
            help->object3 = detail::RectAt(page, "Picture3");
            help->object4 = detail::RectAt(page, "Picture4");
            help->arrow1 = detail::RectAt(page, "Arrow1");
            help->arrow2 = detail::RectAt(page, "Arrow2");
            help->arrowReverted1 = detail::RectAt(page, "ArrowReversed");
            help->StartDelay = 0.2;
            help->AnimationDelay = 0.1;
            help->AnimationTime = 0.3;
        }
        pages_[index].Reset(help);
        // Every showing starts with no page up.
        page.SetActive(false);
    }
}

common::MagicLevelWindowHelp* MagicLevelHelpProvider::Page(HelpWindowType type) const {
    const auto index = static_cast<std::int32_t>(type);
    // Checked while still signed, so a negative value is rejected before the cast to an unsigned
    // index. Values 0 to 2 pass.
    if (index < 0 || index >= static_cast<std::int32_t>(pages_.size())) {
        return nullptr;
    }
    return pages_[static_cast<std::size_t>(index)].Get();
}

void MagicLevelHelpProvider::Show(HelpWindowType type) {
    common::MagicLevelWindowHelp* shown = Page(type);
    for (const auto& page : pages_) {
        if (common::MagicLevelWindowHelp* help = page.Get()) {
            // With no page to show, the comparison fails for every page held, so all are switched
            // off.
            help->Owner().SetActive(help == shown);
        }
    }
    // Starts only after the loop, when the page is already active and the others are hidden.
    if (shown != nullptr) {
        shown->StartAnimation();
    }
}

}  // namespace tobrins::ui::popup::magiclevel
