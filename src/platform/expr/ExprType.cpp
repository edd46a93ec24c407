/*
 * Spells a type for messages such as the compiler's result mismatch, using the registered name for
 * objects and enumerations and a general word when no description is set.
 */
#include "platform/expr/ExprType.h"

#include "platform/reflect/EnumInfo.h"
#include "platform/reflect/TypeInfo.h"

namespace tobrins::platform::expr {

std::string ExprType::Name() const {
    switch (kind) {
        case ValueKind::Null:
            return "null";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int:
            return "int";
        case ValueKind::Long:
            return "long";
        case ValueKind::Float:
            return "float";
        case ValueKind::Double:
            return "double";
        case ValueKind::BigInteger:
            return "BigInteger";
        case ValueKind::String:
            return "string";
        case ValueKind::Enum:
            return enumeration != nullptr ? enumeration->Name() : "enum";
        case ValueKind::Object:
            return object != nullptr ? object->Name() : "object";
    }
    // Reached only by a value outside the enumerators, since the switch returns for each of them.
    return "?";
}

}  // namespace tobrins::platform::expr
