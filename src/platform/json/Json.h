#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/JsonError.h"
#include "platform/json/JsonParser.h"
#include "platform/json/JsonPrinter.h"
#include "platform/json/JsonSettings.h"
#include "platform/json/ObjectReader.h"
#include "platform/json/ObjectWriter.h"
#include "platform/json/Value.h"
#include "platform/reflect/Registry.h"

// JSON reading and writing of registered types (anything reflect::ValueTypeOf accepts: a
// described class, or a list, map, optional ... of them):
//
//     std::string text = json::ToJson(record);                  // compact, nulls written
//     std::optional<Record> loaded = json::FromJson<Record>(text);
//     json::PopulateObject(text, existing);                     // fills in place
//
// Malformed text, a refused "$type" and unwritable objects throw JsonError; bad values inside
// a good document are logged as warnings and leave their member as it was.
namespace tobrins::platform::json {

inline Value Parse(std::string_view text) {
    return JsonParser::Parse(text);
}

inline std::string Dump(const Value& value, Formatting formatting = Formatting::Compact) {
    return JsonPrinter::Print(value, formatting);
}

// The type-erased forms, for code that holds a descriptor instead of a C++ type.
inline Value ToDomErased(const void* value, const reflect::ValueType& type,
                         const JsonSettings& settings = {}) {
    return ObjectWriter(settings).Write(value, type);
}

inline void PopulateErased(const Value& json, void* target, const reflect::ValueType& type,
                           const JsonSettings& settings = {}) {
    ObjectReader(settings).Read(json, target, type);
}

template <typename T>
Value ToDom(const T& value, const JsonSettings& settings = {}) {
    return ToDomErased(&value, reflect::ValueTypeOf<T>(), settings);
}

// The text of Dump(ToDom(value, settings), settings.formatting), written without the document.
template <typename T>
std::string ToJson(const T& value, const JsonSettings& settings = {}) {
    std::string text;
    ObjectWriter(settings).Append(&value, reflect::ValueTypeOf<T>(), text);
    return text;
}

// Fills `target` from the document; see ObjectReader for the rules. A null document changes
// nothing.
// (Constrained so that text, which a Value could also be made from, picks the text overload.)
template <typename T, typename Document>
requires std::same_as<Document, Value>
void PopulateObject(const Document& json, T& target, const JsonSettings& settings = {}) {
    PopulateErased(json, &target, reflect::ValueTypeOf<T>(), settings);
}

// Blank text changes nothing.
template <typename T>
void PopulateObject(std::string_view text, T& target, const JsonSettings& settings = {}) {
    if (std::optional<Value> document = JsonParser::ParseDocument(text)) {
        PopulateObject(*document, target, settings);
    }
}

// A default T filled from the document; nullopt for a null document.
template <typename T>
std::optional<T> FromDom(const Value& json, const JsonSettings& settings = {}) {
    static_assert(std::is_default_constructible_v<T>);
    if (json.IsNull()) {
        return std::nullopt;
    }
    std::optional<T> result(std::in_place);
    PopulateObject(json, *result, settings);
    return result;
}

// A default T filled from the text; nullopt for blank text or the document null.
template <typename T>
std::optional<T> FromJson(std::string_view text, const JsonSettings& settings = {}) {
    std::optional<Value> document = JsonParser::ParseDocument(text);
    if (!document) {
        return std::nullopt;
    }
    return FromDom<T>(*document, settings);
}

// A deep copy made by writing and reading back (type tags on, so objects behind pointers keep
// their classes). The copy starts from a default T, so lists the constructor fills get the
// original's elements after their own.
template <typename T>
T Clone(const T& value) {
    JsonSettings settings;
    settings.typeTags = true;
    T copy{};
    PopulateObject(ToDom(value, settings), copy, settings);
    return copy;
}

}  // namespace tobrins::platform::json
