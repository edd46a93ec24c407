/*
 * Instantiates here the reflection code that the header declares extern.
 */
#include "ui/window/rewards/ChestOpenPortraitViewTemplate.h"

#include "platform/reflect/InstantiateType.h"

TOBRINS_REFLECT_INSTANTIATE(tobrins::ui::window::rewards::ChestOpenPortraitViewTemplate)
