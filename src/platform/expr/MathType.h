#pragma once

#include "platform/expr/ReferencedType.h"

namespace tobrins::platform::expr {

// The built-in "Math" of every formula: Abs, Min, Max and Clamp for each number type, Sign,
// Pow, Sqrt, Exp, Log (natural, or to a base), Log10, Floor, Ceiling, Truncate, and Round, which
// rounds halves to even, optionally to a number of decimals (0 to 15). Real functions take and
// give doubles; integer overloads stay integral (Abs of the least int fails as overflow).
const ReferencedType& MathType();

}  // namespace tobrins::platform::expr
