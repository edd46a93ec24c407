#pragma once

namespace tobrins::platform::reflect {

// Fields come before properties wherever members are listed (JSON writing, name lookup of the
// formula interpreter); within a kind, base-class members come first, then declaration order.
enum class MemberKind { Field, Property };

}  // namespace tobrins::platform::reflect
