#pragma once

#include "field/FilledEntity.h"

namespace tobrins::field {

class Gate : public FilledEntity {};

}  // namespace tobrins::field
