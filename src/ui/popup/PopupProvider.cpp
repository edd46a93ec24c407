#include "ui/popup/PopupProvider.h"

#include "common/DictionaryExtensions.h"
#include "platform/reflect/InstantiateType.h"

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::ui::popup::PopupProvider)

namespace tobrins::ui::popup {

std::string PopupProvider::TemplateOf(std::string_view viewType) const {
    return tobrins::common::DictionaryExtensions::GetValueOrDefaultWithLog(&Templates, std::string(viewType));
}

}  // namespace tobrins::ui::popup
