/*
 * Instantiates the reflection support for ChestOpenPortraitViewTemplate and holds no other code.
 */
#include "ui/popup/chestopen/ChestOpenPortraitViewTemplate.h"

#include "platform/reflect/InstantiateType.h"

TOBRINS_REFLECT_INSTANTIATE(tobrins::ui::popup::chestopen::ChestOpenPortraitViewTemplate)
