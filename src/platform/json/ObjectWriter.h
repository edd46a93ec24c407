#pragma once

#include <string>

#include "platform/json/JsonSettings.h"
#include "platform/json/Value.h"
#include "platform/reflect/ReflectFwd.h"

namespace tobrins::platform::json {

// Turns a value of any registered shape into a document, or straight into its text, through
// the member registry. Throws JsonError (with the path) for a pointer to a class that is not in
// its declared class's list of derived types, and for a value no converter can write.
class ObjectWriter {
public:
    explicit ObjectWriter(const JsonSettings& settings) : settings_(settings) {}

    Value Write(const void* value, const reflect::ValueType& type);
    // Appends the text JsonPrinter gives the document Write builds, in the settings'
    // formatting, without building the document. On a throw `out` is left as it was.
    void Append(const void* value, const reflect::ValueType& type, std::string& out);

private:
    JsonSettings settings_;
};

}  // namespace tobrins::platform::json
