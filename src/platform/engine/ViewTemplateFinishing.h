#pragma once

#include "platform/engine/ViewTemplate.h"

namespace tobrins::platform::engine {

// A step every instance of every view template goes through once its template has built it,
// before any of its behaviours wakes: the content's look for the parts a template leaves bare.
// An empty step (the default) leaves instances as built.
void SetViewTemplateFinishingStep(ViewTemplate::Build step);

}  // namespace tobrins::platform::engine
