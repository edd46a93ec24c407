#pragma once

#include <string>

namespace tobrins::platform::reflect {
class TypeInfo;
class EnumInfo;
}  // namespace tobrins::platform::reflect

namespace tobrins::platform::expr {

// What a value of an expression is. Each kind but Null has one C++ type while the function runs
// (see detail/KindTraits.h): Int is std::int32_t, Long std::int64_t, BigInteger
// numeric::BigInteger, Enum the enumeration's number as std::int64_t, Object an ObjectValue.
enum class ValueKind { Null, Bool, Int, Long, Float, Double, BigInteger, String, Enum, Object };

// The static type of an expression: its kind, and for objects and enumerations their
// registered description.
struct ExprType {
    ValueKind kind = ValueKind::Null;
    const reflect::TypeInfo* object = nullptr;
    const reflect::EnumInfo* enumeration = nullptr;

    static ExprType Null() { return {ValueKind::Null}; }
    static ExprType Bool() { return {ValueKind::Bool}; }
    static ExprType Int() { return {ValueKind::Int}; }
    static ExprType Long() { return {ValueKind::Long}; }
    static ExprType Float() { return {ValueKind::Float}; }
    static ExprType Double() { return {ValueKind::Double}; }
    static ExprType BigInteger() { return {ValueKind::BigInteger}; }
    static ExprType String() { return {ValueKind::String}; }
    static ExprType Enum(const reflect::EnumInfo& info) { return {ValueKind::Enum, nullptr, &info}; }
    static ExprType Object(const reflect::TypeInfo& info) { return {ValueKind::Object, &info, nullptr}; }

    bool IsNumeric() const {
        return kind == ValueKind::Int || kind == ValueKind::Long || kind == ValueKind::Float ||
               kind == ValueKind::Double || kind == ValueKind::BigInteger;
    }
    bool IsIntegral() const {
        return kind == ValueKind::Int || kind == ValueKind::Long || kind == ValueKind::BigInteger;
    }

    // "int", "double", "BigInteger", "string", "null", or the registered name of a class or enum.
    std::string Name() const;

    friend bool operator==(const ExprType& left, const ExprType& right) {
        return left.kind == right.kind && left.object == right.object &&
               left.enumeration == right.enumeration;
    }
};

}  // namespace tobrins::platform::expr
