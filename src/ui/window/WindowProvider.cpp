#include "ui/window/WindowProvider.h"

#include "common/DictionaryExtensions.h"
#include "platform/reflect/InstantiateType.h"

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::ui::window::WindowProvider)

namespace tobrins::ui::window {

std::string WindowProvider::TemplateOf(std::string_view viewType) const {
    return tobrins::common::DictionaryExtensions::GetValueOrDefaultWithLog(&Templates, std::string(viewType));
}

}  // namespace tobrins::ui::window
