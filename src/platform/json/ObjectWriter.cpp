#include "platform/json/ObjectWriter.h"

#include <charconv>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "platform/json/JsonAttributes.h"
#include "platform/json/JsonError.h"
#include "platform/json/detail/MapKeys.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/CompositeTypes.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/reflect/Registry.h"

namespace tobrins::platform::json {

namespace {

using reflect::TypeKind;

// A float is written with the shortest text that reads back to the same float ("0.1", not
// the "0.10000000149011612" of its double).
Value FloatValue(float number) {
    const std::string text = fmt::format("{}", number);
    double widened = number;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return Value(widened);
}

}  // namespace

Value ObjectWriter::Write(const void* value, const reflect::ValueType& type) {
    return WriteValue(value, type, nullptr, false);
}

Value ObjectWriter::WriteValue(const void* value, const reflect::ValueType& type,
                               const reflect::AttributeSet* member, bool enumAsName) {
    if (member != nullptr) {
        if (const JsonConverter* converter = member->Find<JsonConverter>()) {
            if (converter->type == type.Id()) {
                return converter->write(value);
            }
            if (type.Kind() == TypeKind::Optional) {
                const auto& optional = static_cast<const reflect::OptionalType&>(type);
                if (converter->type == optional.Element().Id()) {
                    const void* inner = optional.Value(value);
                    return inner == nullptr ? Value() : converter->write(inner);
                }
            }
            throw JsonError("the member's converter is for another type than " + type.Name(),
                            path_.ToString());
        }
    }

    switch (type.Kind()) {
        case TypeKind::Bool:
            return Value(*static_cast<const bool*>(value));
        case TypeKind::Int32:
            return Value(*static_cast<const std::int32_t*>(value));
        case TypeKind::Int64:
            return Value(*static_cast<const std::int64_t*>(value));
        case TypeKind::UInt32:
            return Value(*static_cast<const std::uint32_t*>(value));
        case TypeKind::UInt64:
            return Value(*static_cast<const std::uint64_t*>(value));
        case TypeKind::Float:
            return FloatValue(*static_cast<const float*>(value));
        case TypeKind::Double:
            return Value(*static_cast<const double*>(value));
        case TypeKind::String:
            return Value(*static_cast<const std::string*>(value));
        case TypeKind::BigInteger:
            return Value(*static_cast<const numeric::BigInteger*>(value));
        case TypeKind::Enum:
            return WriteEnum(value, type, enumAsName);
        case TypeKind::Object:
            return WriteObject(value, static_cast<const reflect::ObjectType&>(type).Info());
        case TypeKind::Optional: {
            const auto& optional = static_cast<const reflect::OptionalType&>(type);
            const void* inner = optional.Value(value);
            return inner == nullptr ? Value() : WriteValue(inner, optional.Element(), nullptr, enumAsName);
        }
        case TypeKind::List:
        case TypeKind::Set:
            return WriteCollection(value, type, enumAsName);
        case TypeKind::Map:
            return WriteMap(value, type, enumAsName);
        case TypeKind::Pair:
            return WritePair(value, type, enumAsName);
        case TypeKind::Pointer:
            return WritePointer(value, type);
        case TypeKind::Opaque:
            if (type.Id() == reflect::TypeIdOf<Value>()) {
                return *static_cast<const Value*>(value);
            }
            throw JsonError("no converter writes " + type.Name(), path_.ToString());
    }
    throw JsonError("cannot write a value of " + type.Name(), path_.ToString());
}

Value ObjectWriter::WriteObject(const void* object, const reflect::TypeInfo& info) {
    if (const JsonConverter* converter = info.Attributes().Find<JsonConverter>()) {
        return converter->write(object);
    }
    Value result = settings_.typeTags ? Tagged(info.Tag()) : Value::MakeObject();
    result.Members().reserve(result.Size() + info.Members().size());
    for (const reflect::MemberInfo* member : info.Members()) {
        const reflect::AttributeSet& attributes = member->Attributes();
        if (attributes.Has<Ignore>()) {
            continue;
        }
        JsonPathScope scope(path_, member->Key());
        Value value;
        member->Visit(object, [&](const void* memberValue) {
            value = WriteValue(memberValue, member->Type(), &attributes, attributes.Has<EnumAsName>());
        });
        if (settings_.omitNulls && value.IsNull()) {
            continue;
        }
        result.Append(member->Key(), std::move(value));
    }
    return result;
}

Value ObjectWriter::WriteEnum(const void* value, const reflect::ValueType& type, bool enumAsName) {
    const auto& enumType = static_cast<const reflect::EnumType&>(type);
    const reflect::EnumInfo& info = enumType.Info();
    if (const JsonConverter* converter = info.Attributes().Find<JsonConverter>()) {
        return converter->write(value);
    }
    const std::int64_t number = enumType.Get(value);
    if (enumAsName || info.Attributes().Has<EnumAsName>()) {
        if (const std::string* name = info.NameOf(number)) {
            return Value(*name);
        }
    }
    return Value(number);
}

Value ObjectWriter::WriteCollection(const void* value, const reflect::ValueType& type, bool enumAsName) {
    const auto& collection = static_cast<const reflect::CollectionType&>(type);
    Value items = Value::MakeArray();
    items.Items().reserve(collection.Size(value));
    std::size_t index = 0;
    collection.ForEach(value, [&](const void* element) {
        JsonPathScope scope(path_, index++);
        items.Push(WriteValue(element, collection.Element(), nullptr, enumAsName));
    });
    if (!settings_.typeTags) {
        return items;
    }
    Value wrapped = Tagged(type.Name());
    wrapped.Append("$values", std::move(items));
    return wrapped;
}

Value ObjectWriter::WriteMap(const void* value, const reflect::ValueType& type, bool enumAsName) {
    const auto& map = static_cast<const reflect::MapType&>(type);
    Value result = settings_.typeTags ? Tagged(type.Name()) : Value::MakeObject();
    result.Members().reserve(result.Size() + map.Size(value));
    map.ForEach(value, [&](const void* key, const void* mapped) {
        std::string text = detail::KeyText(key, map.Key());
        JsonPathScope scope(path_, text);
        Value entry = WriteValue(mapped, map.Mapped(), nullptr, enumAsName);
        if (settings_.omitNulls && entry.IsNull()) {
            return;
        }
        result.Append(std::move(text), std::move(entry));
    });
    return result;
}

Value ObjectWriter::WritePair(const void* value, const reflect::ValueType& type, bool enumAsName) {
    const auto& pair = static_cast<const reflect::PairType&>(type);
    Value result = settings_.typeTags ? Tagged(type.Name()) : Value::MakeObject();
    {
        JsonPathScope scope(path_, "Item1");
        result.Append("Item1", WriteValue(pair.FirstOf(value), pair.First(), nullptr, enumAsName));
    }
    JsonPathScope scope(path_, "Item2");
    result.Append("Item2", WriteValue(pair.SecondOf(value), pair.Second(), nullptr, enumAsName));
    return result;
}

Value ObjectWriter::WritePointer(const void* value, const reflect::ValueType& type) {
    const auto& pointer = static_cast<const reflect::PointerType&>(type);
    const void* object = pointer.Get(value);
    if (object == nullptr) {
        return Value();
    }
    const reflect::TypeInfo& declared = pointer.Pointee();
    const reflect::TypeId dynamicType = pointer.DynamicType(value);
    const reflect::DerivedType* derived = declared.FindDerived(dynamicType);
    if (derived == nullptr) {
        const reflect::TypeInfo* actual = reflect::Registry::Find(dynamicType);
        throw JsonError("the object is a " +
                            (actual != nullptr ? actual->Name() : std::string(dynamicType.name())) +
                            ", which is not in the list of derived types of " + declared.Name(),
                        path_.ToString());
    }
    return WriteObject(derived->Downcast(object), derived->Info());
}

Value ObjectWriter::Tagged(std::string tag) {
    Value result = Value::MakeObject();
    result.Append("$type", Value(std::move(tag)));
    return result;
}

}  // namespace tobrins::platform::json
