/*
 * Registers the HUD, resource, adventure and event windows with the view template registry, one
 * call per window, each under the key its class declares.
 */
#include "startup/roots/WindowViewTemplates.h"

#include <string>

#include "platform/engine/ViewTemplateRegistry.h"
#include "ui/window/adventure/AdventureHudComponentWindow.h"
#include "ui/window/events/EventPresentationWindow.h"
#include "ui/window/events/EventRatingWindowProvider.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/resourceview/MainResourcesWindowProvider.h"
#include "ui/window/resourceview/event/EventResourceWindowProvider.h"

namespace tobrins::startup {
namespace {

// The view class must offer a static TemplateKey and a static Build; one that lacks either does
// not compile.
template <typename View>
void RegisterView(platform::engine::ViewTemplateRegistry& registry) {
    // Build is passed as a pointer, so registering creates no window.
    registry.Register(std::string(View::TemplateKey), &View::Build);
}

}  // namespace

// The registry is only borrowed for the call. A new window needs a line here and its header
// included above.
void WindowViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    RegisterView<ui::window::gamehud::MiddleHudComponentWindow>(registry);
    RegisterView<ui::window::gamehud::BottomHudComponentWindow>(registry);
    RegisterView<ui::window::resourceview::MainResourcesWindowProvider>(registry);
    RegisterView<ui::window::resourceview::event::EventResourceWindowProvider>(registry);
    RegisterView<ui::window::adventure::AdventureHudComponentWindow>(registry);
    RegisterView<ui::window::events::EventRatingWindowProvider>(registry);
    RegisterView<ui::window::events::EventPresentationWindow>(registry);
}

}  // namespace tobrins::startup
