#pragma once

#include "field/FilledEntity.h"

namespace tobrins::field {

class Portal : public FilledEntity {};

}  // namespace tobrins::field
