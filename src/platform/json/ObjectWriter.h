#pragma once

#include "platform/json/JsonPath.h"
#include "platform/json/JsonSettings.h"
#include "platform/json/Value.h"
#include "platform/reflect/AttributeSet.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::platform::json {

// Turns a value of any registered shape into a document, through the member registry.
// Throws JsonError (with the path) for a pointer to a class that is not in its declared
// class's list of derived types, and for a value no converter can write.
class ObjectWriter {
public:
    explicit ObjectWriter(const JsonSettings& settings) : settings_(settings) {}

    Value Write(const void* value, const reflect::ValueType& type);

private:
    Value WriteValue(const void* value, const reflect::ValueType& type, const reflect::AttributeSet* member,
                     bool enumAsName);
    Value WriteObject(const void* object, const reflect::TypeInfo& info);
    Value WriteEnum(const void* value, const reflect::ValueType& type, bool enumAsName);
    Value WriteCollection(const void* value, const reflect::ValueType& type, bool enumAsName);
    Value WriteMap(const void* value, const reflect::ValueType& type, bool enumAsName);
    Value WritePair(const void* value, const reflect::ValueType& type, bool enumAsName);
    Value WritePointer(const void* value, const reflect::ValueType& type);
    Value Tagged(std::string tag);

    JsonSettings settings_;
    JsonPath path_;
};

}  // namespace tobrins::platform::json
