/*
 * Instantiates the reflection of ChestUiViewTemplate that its header declares extern.
 */
#include "ui/window/chest/ChestUiViewTemplate.h"

#include "platform/reflect/InstantiateType.h"

TOBRINS_REFLECT_INSTANTIATE(tobrins::ui::window::chest::ChestUiViewTemplate)
