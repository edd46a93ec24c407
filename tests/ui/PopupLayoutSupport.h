#pragma once

#include <map>
#include <string>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/ViewTemplateRegistry.h"

namespace tobrins::ui::testsupport {

// The screen sizes the layout tests lay popups out at: those players have. Named apart from the
// screen checks' list in UiDumpParts.h: two inline arrays of one name and different lengths would be
// one object to the linker.
inline constexpr platform::device::ScreenSize kLayoutScreens[] = {
    {540, 960}, {720, 1280}, {1080, 1920}, {546, 972}};

// A popup view's template under its key, and its view type in the stand-in of the mode's table.
template <typename View>
void RegisterPopupView(platform::engine::ViewTemplateRegistry& templates,
                       std::map<std::string, std::string>& table) {
    templates.Register(std::string(View::TemplateKey), &View::Build);
    table[std::string(View::ViewType)] = std::string(View::TemplateKey);
}

}  // namespace tobrins::ui::testsupport
