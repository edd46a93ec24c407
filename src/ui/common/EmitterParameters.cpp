#include "ui/common/EmitterParameters.h"

#include "platform/reflect/InstantiateType.h"

// The member descriptions of the type above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::ui::common::EmitterParameters)
