/*
 * Turns a value of a registered type into calls on a sink, by one recursive dispatch on the type's
 * kind. Write enters WriteValue, which picks a converter or the method for the shape, and the
 * methods for composite shapes come back to WriteValue for what they contain. The path grows and
 * shrinks with that recursion through scoped entries, so an error names the place where it arose.
 * Type tags and left-out nulls are decided here from the settings, and the sink only carries them
 * out.
 */
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "platform/json/JsonAttributes.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonPath.h"
#include "platform/json/JsonSettings.h"
#include "platform/json/Value.h"
#include "platform/json/detail/MapKeys.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/AttributeSet.h"
#include "platform/reflect/CompositeTypes.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/reflect/MemberInfo.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/TypeInfo.h"

namespace tobrins::platform::json::detail {

// Walks a value of any registered shape through the member registry and hands what it finds to
// a sink, which either builds a document (DocumentSink) or writes its text (TextSink). Both ways
// of writing share every rule here, so the text of a value is always the printed document.
//
// A sink has: Null, Bool, Int (int64), UInt (uint64), Double, String, Big (BigInteger),
// Document (a converter's Value), BeginObject(sizeHint), Key, EndObject, BeginArray(sizeHint),
// EndArray, and for members left out as null: LastMemberIsNull and DropLastMember, which look
// at the latest Key of the innermost open object.
//
// Throws JsonError (with the path) for a pointer to a class that is not in its declared class's
// list of derived types, and for a value no converter can write.
template <typename Sink>
class MemberWalker {
public:
    // Both arguments are kept by reference, so they must outlive the walker.
    MemberWalker(const JsonSettings& settings, Sink& sink) : settings_(settings), sink_(sink) {}

    void Write(const void* value, const reflect::ValueType& type) { WriteValue(value, type, nullptr, false); }

private:
    using TypeKind = reflect::TypeKind;

    // member holds the attributes of the member being written and is null for the root and for
    // elements. enumAsName travels apart from it, because it must reach enumerations inside
    // optionals, collections, maps and pairs, while a member's converter applies to the member's
    // own value only.
    void WriteValue(const void* value, const reflect::ValueType& type, const reflect::AttributeSet* member,
                    bool enumAsName) {
        // Looked up before the kind is considered, so a member's converter wins over one attached
        // to the class or enumeration itself.
        if (member != nullptr && !member->Empty()) {
            if (const JsonConverter* converter = member->Find<JsonConverter>()) {
                WriteConverted(*converter, value, type);
                return;
            }
        }
        switch (type.Kind()) {
            case TypeKind::Bool:
                sink_.Bool(*static_cast<const bool*>(value));
                return;
            case TypeKind::Int32:
                sink_.Int(*static_cast<const std::int32_t*>(value));
                return;
            case TypeKind::Int64:
                sink_.Int(*static_cast<const std::int64_t*>(value));
                return;
            case TypeKind::UInt32:
                // Each 32-bit unsigned value fits in an int64 (4294967295 stays as it is), so only
                // UInt64 needs the unsigned call.
                sink_.Int(*static_cast<const std::uint32_t*>(value));
                return;
            case TypeKind::UInt64:
                sink_.UInt(*static_cast<const std::uint64_t*>(value));
                return;
            case TypeKind::Float:
                sink_.Double(Widened(*static_cast<const float*>(value)));
                return;
            case TypeKind::Double:
                sink_.Double(*static_cast<const double*>(value));
                return;
            case TypeKind::String:
                sink_.String(*static_cast<const std::string*>(value));
                return;
            case TypeKind::BigInteger:
                sink_.Big(*static_cast<const numeric::BigInteger*>(value));
                return;
            case TypeKind::Enum:
                WriteEnum(value, type, enumAsName);
                return;
            case TypeKind::Object:
                WriteObject(value, static_cast<const reflect::ObjectType&>(type).Info());
                return;
            case TypeKind::Optional: {
                const auto& optional = static_cast<const reflect::OptionalType&>(type);
                if (const void* inner = optional.Value(value)) {
                    WriteValue(inner, optional.Element(), nullptr, enumAsName);
                } else {
                    sink_.Null();
                }
                return;
            }
            case TypeKind::List:
            case TypeKind::Set:
                WriteCollection(value, type, enumAsName);
                return;
            case TypeKind::Map:
                WriteMap(value, type, enumAsName);
                return;
            case TypeKind::Pair:
                WritePair(value, type, enumAsName);
                return;
            case TypeKind::Pointer:
                // The enumAsName flag stops here: the members of the object pointed to bring their
                // own attributes.
                WritePointer(value, type);
                return;
            case TypeKind::Opaque:
                // Value is the one opaque type that can be written without a converter, as it
                // already is a document.
                if (type.Id() == reflect::TypeIdOf<Value>()) {
                    sink_.Document(*static_cast<const Value*>(value));
                    return;
                }
                throw JsonError("no converter writes " + type.Name(), path_.ToString());
        }
        // Reached only by a kind without a case above, since each case returns or throws.
        throw JsonError("cannot write a value of " + type.Name(), path_.ToString());
    }

    // A float is written with the shortest text that reads back to the same float ("0.1", not
    // the "0.10000000149011612" of its double).
    static double Widened(float number) {
        // Formatting the float itself gives its shortest text, and parsing that as a double gives
        // the nearest double: 0.1f becomes "0.1" and then 0.1. The plain widening stays as the
        // result if the parse fails.
        const std::string text = fmt::format("{}", number);
        double widened = number;
        std::from_chars(text.data(), text.data() + text.size(), widened);
        return widened;
    }

    // The converter reads through an untyped pointer, so the type ids are compared before it is
    // called. A converter for T also serves a member of optional T: it gets the inner value, and
    // an empty optional is written as null without calling it.
    void WriteConverted(const JsonConverter& converter, const void* value, const reflect::ValueType& type) {
        if (converter.type == type.Id()) {
            sink_.Document(converter.write(value));
            return;
        }
        if (type.Kind() == TypeKind::Optional) {
            const auto& optional = static_cast<const reflect::OptionalType&>(type);
            if (converter.type == optional.Element().Id()) {
                const void* inner = optional.Value(value);
                if (inner == nullptr) {
                    sink_.Null();
                } else {
                    sink_.Document(converter.write(inner));
                }
                return;
            }
        }
        throw JsonError("the member's converter is for another type than " + type.Name(), path_.ToString());
    }

    // A converter on the class replaces the whole object, so neither "$type" nor the member list
    // is written for it.
    void WriteObject(const void* object, const reflect::TypeInfo& info) {
        if (const JsonConverter* converter = info.Attributes().Find<JsonConverter>()) {
            sink_.Document(converter->write(object));
            return;
        }
        const auto& members = info.Members();
        // The size is only a hint and may be too high: ignored members and nulls dropped later are
        // still counted.
        BeginObject(info.Tag(), members.size());
        for (const reflect::MemberInfo* member : members) {
            const reflect::AttributeSet& attributes = member->Attributes();
            if (attributes.Has<Ignore>()) {
                continue;
            }
            JsonPathScope scope(path_, member->Key());
            sink_.Key(member->Key());
            member->Visit(object, [&](const void* memberValue) {
                WriteValue(memberValue, member->Type(), &attributes, attributes.Has<EnumAsName>());
            });
            // Any object opened by the value is closed again by now, so the sink's latest key is
            // this member's.
            DropIfNull();
        }
        sink_.EndObject();
    }

    // A converter on the enumeration comes first, then the name if the member or the enumeration
    // asks for it, then the number. A value without a name falls through to its number, so an
    // unnamed 7 is written as 7 even where names are wanted.
    void WriteEnum(const void* value, const reflect::ValueType& type, bool enumAsName) {
        const auto& enumType = static_cast<const reflect::EnumType&>(type);
        const reflect::EnumInfo& info = enumType.Info();
        if (const JsonConverter* converter = info.Attributes().Find<JsonConverter>()) {
            sink_.Document(converter->write(value));
            return;
        }
        const std::int64_t number = enumType.Get(value);
        if (enumAsName || info.Attributes().Has<EnumAsName>()) {
            if (const std::string* name = info.NameOf(number)) {
                sink_.String(*name);
                return;
            }
        }
        sink_.Int(number);
    }

    // An array has no room for a tag, so in type-tagged documents it is wrapped as {"$type": ...,
    // "$values": [...]}. Null elements stay even when nulls are omitted, since leaving one out
    // would shift the positions after it.
    void WriteCollection(const void* value, const reflect::ValueType& type, bool enumAsName) {
        const auto& collection = static_cast<const reflect::CollectionType&>(type);
        if (settings_.typeTags) {
            sink_.BeginObject(2);
            sink_.Key("$type");
            sink_.String(type.Name());
            sink_.Key("$values");
        }
        sink_.BeginArray(collection.Size(value));
        std::size_t index = 0;
        collection.ForEach(value, [&](const void* element) {
            JsonPathScope scope(path_, index++);
            WriteValue(element, collection.Element(), nullptr, enumAsName);
        });
        sink_.EndArray();
        if (settings_.typeTags) {
            sink_.EndObject();
        }
    }

    // Keys are turned into text first, and that text serves both the path and the member name.
    // Null values are dropped as they are for members of a class.
    void WriteMap(const void* value, const reflect::ValueType& type, bool enumAsName) {
        const auto& map = static_cast<const reflect::MapType&>(type);
        BeginObject(type.Name(), map.Size(value));
        map.ForEach(value, [&](const void* key, const void* mapped) {
            const std::string text = KeyText(key, map.Key());
            JsonPathScope scope(path_, text);
            sink_.Key(text);
            WriteValue(mapped, map.Mapped(), nullptr, enumAsName);
            DropIfNull();
        });
        sink_.EndObject();
    }

    // Both items are written even when null, whatever omitNulls says.
    void WritePair(const void* value, const reflect::ValueType& type, bool enumAsName) {
        const auto& pair = static_cast<const reflect::PairType&>(type);
        BeginObject(type.Name(), 2);
        {
            JsonPathScope scope(path_, "Item1");
            sink_.Key("Item1");
            WriteValue(pair.FirstOf(value), pair.First(), nullptr, enumAsName);
        }
        // The first item's scope ended with its block, so the path here holds "Item2" in place of
        // "Item1", not after it.
        JsonPathScope scope(path_, "Item2");
        sink_.Key("Item2");
        WriteValue(pair.SecondOf(value), pair.Second(), nullptr, enumAsName);
        sink_.EndObject();
    }

    // The class written is that of the actual object, not the declared one. An object of exactly
    // the declared class goes through the same lookup, so FindDerived must find that class too.
    void WritePointer(const void* value, const reflect::ValueType& type) {
        const auto& pointer = static_cast<const reflect::PointerType&>(type);
        const void* object = pointer.Get(value);
        if (object == nullptr) {
            sink_.Null();
            return;
        }
        const reflect::TypeInfo& declared = pointer.Pointee();
        const reflect::TypeId dynamicType = pointer.DynamicType(value);
        const reflect::DerivedType* derived = declared.FindDerived(dynamicType);
        if (derived == nullptr) {
            // The registry is asked only for a readable name for the error; an unregistered class
            // is named by its type id.
            const reflect::TypeInfo* actual = reflect::Registry::Find(dynamicType);
            throw JsonError("the object is a " +
                                (actual != nullptr ? actual->Name() : std::string(dynamicType.name())) +
                                ", which is not in the list of derived types of " + declared.Name(),
                            path_.ToString());
        }
        // The address and the type information must both come from the derived entry, because the
        // members are read relative to the derived object.
        WriteObject(derived->Downcast(object), derived->Info());
    }

    // Opens an object, with its "$type" first in type-tagged documents.
    void BeginObject(const std::string& tag, std::size_t members) {
        if (!settings_.typeTags) {
            sink_.BeginObject(members);
            return;
        }
        // One more than the members, for the tag: three members give a hint of 4.
        sink_.BeginObject(members + 1);
        sink_.Key("$type");
        sink_.String(tag);
    }

    // Tested after writing, because a converter or an empty optional shows only then that it
    // yields null. It must directly follow the member's value, before another Key.
    void DropIfNull() {
        if (settings_.omitNulls && sink_.LastMemberIsNull()) {
            sink_.DropLastMember();
        }
    }

    const JsonSettings& settings_;
    Sink& sink_;
    // Changed only through JsonPathScope, so it is back at the root after each complete Write.
    JsonPath path_;
};

}  // namespace tobrins::platform::json::detail
