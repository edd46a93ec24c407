/*
 * Fills the view template registry with the window views, pairing the key that each view class
 * declares with its static Build function. Only the function's address is handed over here, so
 * registering builds no window.
 */
#include "ui/window/WindowViewTemplates.h"

#include <string>

#include "platform/engine/ViewTemplateRegistry.h"
#include "ui/window/adventure/AdventureHudComponentWindow.h"
#include "ui/window/events/EventPresentationWindow.h"
#include "ui/window/events/EventRatingWindowProvider.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/resourceview/MainResourcesWindowProvider.h"
#include "ui/window/resourceview/event/EventResourceWindowProvider.h"

namespace tobrins::ui::window {
namespace {

// View must offer a static TemplateKey that converts to a string and a static Build of the
// signature the registry accepts; a class without them fails to compile here.
template <typename View>
void RegisterView(platform::engine::ViewTemplateRegistry& registry) {
    registry.Register(std::string(View::TemplateKey), &View::Build);
}

}  // namespace

// A new window view needs its own line here as well as its header above.
void WindowViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    RegisterView<gamehud::MiddleHudComponentWindow>(registry);
    RegisterView<gamehud::BottomHudComponentWindow>(registry);
    RegisterView<resourceview::MainResourcesWindowProvider>(registry);
    RegisterView<resourceview::event::EventResourceWindowProvider>(registry);
    RegisterView<adventure::AdventureHudComponentWindow>(registry);
    RegisterView<events::EventRatingWindowProvider>(registry);
    RegisterView<events::EventPresentationWindow>(registry);
}

}  // namespace tobrins::ui::window
