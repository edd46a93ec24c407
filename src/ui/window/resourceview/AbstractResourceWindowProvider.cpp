/*
 * Lays out the resource bar with its five counters, finds them again when the window wakes, and
 * hands them their texts. BuildCounters creates the objects and Awake looks them up by path, so
 * the two agree through the object names alone and a renamed counter has to change in both. After
 * that each update asks its getter for the view and does nothing when the answer is null.
 * ThrowUnsupported is there for derived bars that meet a resource they have no counter for.
 */
#include "ui/window/resourceview/AbstractResourceWindowProvider.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "field/Resource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"

namespace tobrins::ui::window::resourceview {
namespace {

// "Gem" rather than "tobrins::field::Gem", as the error names the resource's class.
std::string ResourceBarTypeName(const tobrins::field::Resource& resource) {
    // Through a reference to a polymorphic class typeid gives the runtime class, so the derived
    // resource is named and not the Resource base.
    const std::type_info& type = typeid(resource);
    int status = 0;
    // The demangled text comes from malloc, hence std::free as the deleter. When the status is not
    // 0 the mangled name is used instead, so there is still a name for the error.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // For "tobrins::field::Gem" the last "::" is at 14, so the cut starts at 16 and leaves "Gem".
    // A name without a scope stays whole.
    const auto lastScope = name.rfind("::");
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace

void AbstractResourceWindowProvider::BuildCounters(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).StretchToParent();
    platform::engine::GameObject& bar = common::parts::Child(root, "Bar", {0.0f, -40.0f}, {1080.0f, 80.0f});
    auto& rect = platform::ui::RectTransform::Of(bar);
    // Equal minimum and maximum anchors at top centre pin the bar to the top edge and keep its own
    // size, while the root stretches with its parent.
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    ResourceUiWindowProvider::Build(bar, "Coins", tobrins::config::UIButtons::Shop, "main_coins");
    ResourceUiWindowProvider::Build(bar, "Elixirs", tobrins::config::UIButtons::Shop, "main_elixir");
    ResourceUiWindowProvider::Build(bar, "Gems", tobrins::config::UIButtons::Shop,
                                    "game.header-panel.icon.gem");
    // The buy buttons of elixirs and gems open the shop, so they wait for its unlock; the
    // crystals and pages show instead of coins and elixirs while items are crafted.
    ResourceUiWindowProvider::Build(bar, "Crystals", tobrins::config::UIButtons::Shop,
                                    "core_icon_resource_crystall")
        .Owner()
        .SetActive(false);
    ResourceUiWindowProvider::Build(bar, "Pages", tobrins::config::UIButtons::Shop, "resource_tome")
        .Owner()
        .SetActive(false);
    // Places the three counters of the normal look at x = -420, -210 and 0. FindChild is
    // dereferenced directly, so the names must be those built above.
    const float step = 210.0f;
    float x = -2.0f * step;
    for (const char* name : {"Coins", "Elixirs", "Gems"}) {
        platform::ui::RectTransform::Of(*bar.FindChild(name)).SetAnchoredPosition({x, 0.0f});
        x += step;
    }
    // Crystals take the place of coins at -420 and pages that of elixirs at -210, so swapping the
    // pairs moves nothing and the gems at 0 stay put.
    platform::ui::RectTransform::Of(*bar.FindChild("Crystals")).SetAnchoredPosition({-2.0f * step, 0.0f});
    platform::ui::RectTransform::Of(*bar.FindChild("Pages")).SetAnchoredPosition({-step, 0.0f});
}

void AbstractResourceWindowProvider::Awake() {
    BaseWindow::Awake();
    coinsView_ = common::parts::ComponentAt<ResourceUiWindowProvider>(Owner(), "Bar/Coins");
    elixirsView_ = common::parts::ComponentAt<ResourceUiWindowProvider>(Owner(), "Bar/Elixirs");
    gemsView_ = common::parts::ComponentAt<ResourceUiWindowProvider>(Owner(), "Bar/Gems");
    crystalsView_ = common::parts::ComponentAt<ResourceUiWindowProvider>(Owner(), "Bar/Crystals");
    pagesView_ = common::parts::ComponentAt<ResourceUiWindowProvider>(Owner(), "Bar/Pages");
}

void AbstractResourceWindowProvider::ThrowUnsupported(const tobrins::field::Resource& resource) {
    throw std::invalid_argument("Unsupported resource " + ResourceBarTypeName(resource));
}

std::vector<ResourceUiWindowProvider*> AbstractResourceWindowProvider::UnlockButtons() const {
    std::vector<ResourceUiWindowProvider*> buttons;
    for (ResourceUiWindowProvider* view : {ElixirsView(), GemsView()}) {
        if (view != nullptr) {
            buttons.push_back(view);
        }
    }
    return buttons;
}

// Takes finished text, since the caller formats the number. The null test, repeated in all five
// updates, lets a redraw arrive for a counter the template lacks.
void AbstractResourceWindowProvider::UpdateCoinsCount(const std::string& text) {
    if (ResourceUiWindowProvider* view = CoinsView()) {
        view->UpdateCounter(text);
    }
}

void AbstractResourceWindowProvider::UpdateElixirsCount(const std::string& text) {
    if (ResourceUiWindowProvider* view = ElixirsView()) {
        view->UpdateCounter(text);
    }
}

void AbstractResourceWindowProvider::UpdateGemsCount(const std::string& text) {
    if (ResourceUiWindowProvider* view = GemsView()) {
        view->UpdateCounter(text);
    }
}

void AbstractResourceWindowProvider::UpdateCrystalCount(const std::string& text) {
    if (ResourceUiWindowProvider* view = CrystalsView()) {
        view->UpdateCounter(text);
    }
}

void AbstractResourceWindowProvider::UpdatePagesCount(const std::string& text) {
    if (ResourceUiWindowProvider* view = PagesView()) {
        view->UpdateCounter(text);
    }
}

}  // namespace tobrins::ui::window::resourceview
