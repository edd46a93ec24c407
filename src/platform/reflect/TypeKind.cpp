/*
 * Gives each kind the text of its own enumerator, as a view of a string literal that stays valid
 * for the whole run.
 */
#include "platform/reflect/TypeKind.h"

namespace tobrins::platform::reflect {

std::string_view ToString(TypeKind kind) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (kind) {
        case TypeKind::Bool:
            return "Bool";
        case TypeKind::Int32:
            return "Int32";
        case TypeKind::Int64:
            return "Int64";
        case TypeKind::UInt32:
            return "UInt32";
        case TypeKind::UInt64:
            return "UInt64";
        case TypeKind::Float:
            return "Float";
        case TypeKind::Double:
            return "Double";
        case TypeKind::String:
            return "String";
        case TypeKind::BigInteger:
            return "BigInteger";
        case TypeKind::Enum:
            return "Enum";
        case TypeKind::Object:
            return "Object";
        case TypeKind::Optional:
            return "Optional";
        case TypeKind::List:
            return "List";
        case TypeKind::Set:
            return "Set";
        case TypeKind::Map:
            return "Map";
        case TypeKind::Pair:
            return "Pair";
        case TypeKind::Pointer:
            return "Pointer";
        case TypeKind::Opaque:
            return "Opaque";
    }
    // Reached only by a number cast to TypeKind that matches no enumerator.
    return "Unknown";
}

}  // namespace tobrins::platform::reflect
