#pragma once

#include <string_view>

#include "platform/json/JsonAttributes.h"
#include "platform/json/JsonPath.h"
#include "platform/json/JsonSettings.h"
#include "platform/json/Value.h"
#include "platform/reflect/AttributeSet.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::platform::json {

// Fills an existing value from a document, through the member registry:
// - object members are matched by key (exactly, failing that ignoring letter case); unknown
//   keys are ignored and members missing from the document keep their values;
// - lists and sets get the document's elements added after the ones already there; maps get
//   entries added or replaced; nested objects are filled in place;
// - a read-only member is only filled in place (a list, set, map or object), never replaced;
// - null leaves a member as it is, except that it empties an optional or a pointer;
// - tolerant where files need it: a number given as text, a bool as 0 or 1, an enumeration by
//   number or by name (ignoring case, aliases too), a big integer of any length or as text.
// A value of the wrong shape is logged as a warning naming its path and the member keeps its
// value (under StrictReading it ends the read with JsonError instead). A "$type" naming a class
// outside the declared class's list of derived types, a type tag that does not match, or a
// converter that throws ends the read with JsonError.
class ObjectReader {
public:
    explicit ObjectReader(const JsonSettings& settings) : settings_(settings) {}

    void Read(const Value& json, void* target, const reflect::ValueType& type);

private:
    // True when the target took a value from the document.
    bool ReadValue(const Value& json, void* target, const reflect::ValueType& type,
                   const reflect::AttributeSet* member);
    bool ReadObject(const Value& json, void* target, const reflect::TypeInfo& info);
    bool ReadEnum(const Value& json, void* target, const reflect::ValueType& type);
    bool ReadOptional(const Value& json, void* target, const reflect::ValueType& type);
    bool ReadCollection(const Value& json, void* target, const reflect::ValueType& type);
    bool ReadMap(const Value& json, void* target, const reflect::ValueType& type);
    bool ReadPair(const Value& json, void* target, const reflect::ValueType& type);
    bool ReadPointer(const Value& json, void* target, const reflect::ValueType& type);
    bool ReadScalar(const Value& json, void* target, const reflect::ValueType& type);
    bool Convert(const Value& json, void* target, const JsonConverter& converter);

    bool Mismatch(const Value& json, std::string_view expected);
    // A bad value: a warning, or the end of the read under StrictReading.
    void WarnOrFail(const std::string& problem);
    void Warn(std::string_view problem);
    [[noreturn]] void Fail(const std::string& reason);

    JsonSettings settings_;
    JsonPath path_;
};

}  // namespace tobrins::platform::json
