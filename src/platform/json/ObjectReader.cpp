/*
 * Fills existing C++ objects from a JSON Value, guided by the reflected type of each target. Read
 * sets up the path for messages, then ReadValue picks a reader by type kind, and the readers for
 * objects, collections, maps, pairs, optionals and pointers call back into it for their parts. A
 * false result means that no value was taken, and the caller decides what follows: a member keeps
 * its value, a list item or map entry is dropped. Problems go through WarnOrFail, which logs them
 * or, in a strict read, throws, while some, such as a wrong type tag, throw in either mode. The
 * path in path_ grows and shrinks with the recursion, so each message names the spot being read.
 */
#include "platform/json/ObjectReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/json/DocumentScope.h"
#include "platform/json/JsonError.h"
#include "platform/json/KeptMembers.h"
#include "platform/json/StrictReading.h"
#include "platform/json/UnreadMemberWarnings.h"
#include "platform/json/detail/MapKeys.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/CompositeTypes.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/reflect/TextCase.h"

namespace tobrins::platform::json {

namespace {

using reflect::TypeKind;

const log::FeatureLog& ObjectReaderLog() {
    // Built on first use, so it does not depend on the initialization order of statics in other
    // source files.
    static const log::FeatureLog log("Json");
    return log;
}

template <typename N>
std::optional<N> NumberFromText(std::string_view text) {
    N number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "12" is taken, while "12a", " 12" and an empty text
    // are refused, as is a value too large for N.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

template <typename N>
std::optional<N> IntegerOf(const Value& json) {
    switch (json.GetKind()) {
        case Value::Kind::Int: {
            const std::int64_t number = json.AsInt64();
            if (std::in_range<N>(number)) {
                return static_cast<N>(number);
            }
            return std::nullopt;
        }
        case Value::Kind::BigInt:
            // The digits are parsed again as N, so a number that the document holds as BigInt
            // still fits a wide enough type, and one beyond N's range gives nullopt.
            return NumberFromText<N>(json.NumberText());
        case Value::Kind::Double: {
            // A whole real within range (1.0 for 1); anything else is no integer.
            const double number = json.AsDouble();
            // The upper limit is the first power of two beyond N, which a double holds exactly;
            // the largest 64-bit value itself would be rounded up. For std::int32_t the range runs
            // from -2147483648.0 up to, but not including, 2147483648.0.
            const double high = std::ldexp(1.0, std::numeric_limits<N>::digits);
            const double low = std::is_signed_v<N> ? -high : 0.0;
            // NaN fails the first test because it is unequal to itself, and the infinities fail
            // the range tests, so the cast below gets only values that N can hold.
            if (std::trunc(number) != number || number < low || number >= high) {
                return std::nullopt;
            }
            return static_cast<N>(number);
        }
        case Value::Kind::String:
            return NumberFromText<N>(json.AsString());
        default:
            return std::nullopt;
    }
}

std::optional<double> RealOf(const Value& json) {
    if (json.IsNumber()) {
        return json.AsDouble();
    }
    if (!json.IsString()) {
        return std::nullopt;
    }
    const std::string& text = json.AsString();
    // These three spellings are the ones JsonPrinter::AppendNumber writes for reals that JSON
    // cannot hold.
    if (text == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (text == "Infinity") {
        return std::numeric_limits<double>::infinity();
    }
    if (text == "-Infinity") {
        return -std::numeric_limits<double>::infinity();
    }
    return NumberFromText<double>(text);
}

std::optional<bool> BoolOf(const Value& json) {
    switch (json.GetKind()) {
        case Value::Kind::Bool:
            return json.AsBool();
        case Value::Kind::Int:
            // Only 0 and 1 count as truth values; 2 is a mismatch, not true.
            if (json.AsInt64() == 0 || json.AsInt64() == 1) {
                return json.AsInt64() == 1;
            }
            return std::nullopt;
        case Value::Kind::String:
            if (reflect::EqualsIgnoreCase(json.AsString(), "true")) {
                return true;
            }
            if (reflect::EqualsIgnoreCase(json.AsString(), "false")) {
                return false;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<numeric::BigInteger> BigIntegerOf(const Value& json) {
    switch (json.GetKind()) {
        case Value::Kind::Int:
        case Value::Kind::BigInt:
            return json.AsBigInteger();
        case Value::Kind::Double: {
            const double number = json.AsDouble();
            // Infinity equals its own truncation, so it needs the separate finiteness test before
            // the conversion.
            if (!std::isfinite(number) || std::trunc(number) != number) {
                return std::nullopt;
            }
            return numeric::BigInteger::FromDouble(number);
        }
        case Value::Kind::String:
            return numeric::BigInteger::TryParse(json.AsString());
        default:
            return std::nullopt;
    }
}

// Numbers and booleans are accepted for a text target, so 12 is stored as "12". Null, arrays and
// objects have no text form here.
std::optional<std::string> TextOf(const Value& json) {
    switch (json.GetKind()) {
        case Value::Kind::String:
            return json.AsString();
        case Value::Kind::Int:
        case Value::Kind::BigInt:
        case Value::Kind::Double:
            return json.NumberText();
        case Value::Kind::Bool:
            return std::string(json.AsBool() ? "true" : "false");
        default:
            return std::nullopt;
    }
}

// Whether the value is of the scalar's own JSON kind, as a strict read asks.
bool IsOwnKind(const Value& json, TypeKind kind) {
    // Looks at the kind and not at the value, so a strict read still takes 2.0 for an integer.
    // BigInteger may also come as a string; the default branch covers the other numeric types.
    switch (kind) {
        case TypeKind::Bool:
            return json.IsBool();
        case TypeKind::String:
            return json.IsString();
        case TypeKind::BigInteger:
            return json.IsNumber() || json.IsString();
        default:
            return json.IsNumber();
    }
}

template <typename V>
bool Store(const std::optional<V>& value, void* target) {
    // An empty result leaves the target untouched, which is what lets a member keep its value
    // after a mismatch. V must be the target's exact type, as the pointer is cast without a check.
    if (!value) {
        return false;
    }
    *static_cast<V*>(target) = *value;
    return true;
}

std::string Preview(const Value& json) {
    switch (json.GetKind()) {
        case Value::Kind::String: {
            const std::string& text = json.AsString();
            // Cuts long text to 40 bytes and adds dots, which keeps messages short when a document
            // holds a large string in the wrong place.
            return "the string \"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
        }
        case Value::Kind::Int:
        case Value::Kind::BigInt:
        case Value::Kind::Double: {
            const std::string text = json.NumberText();
            return "the number " + (text.size() > 40 ? text.substr(0, 40) + "..." : text);
        }
        case Value::Kind::Bool:
            return json.AsBool() ? "true" : "false";
        default:
            return std::string(ToString(json.GetKind()));
    }
}

const Value* FindIgnoringCase(const Value& object, std::string_view key) {
    // An exact match wins even if a key differing only in letter case comes earlier; without one,
    // the first such key is used.
    if (const Value* exact = object.Find(key)) {
        return exact;
    }
    for (const auto& [name, value] : object.Members()) {
        if (reflect::EqualsIgnoreCase(name, key)) {
            return &value;
        }
    }
    return nullptr;
}

// Whether the type, or one of its bases, keeps the key on purpose.
bool KeepsUnread(const reflect::TypeInfo& info, std::string_view key) {
    if (const KeptMembers* kept = info.Attributes().Find<KeptMembers>()) {
        if (kept->anyKey) {
            return true;
        }
        for (const std::string& keptKey : kept->keys) {
            if (keptKey == key || reflect::EqualsIgnoreCase(keptKey, key)) {
                return true;
            }
        }
    }
    // Goes up through the bases, so a key kept by a distant base also counts for this type.
    for (const reflect::BaseType& base : info.Bases()) {
        if (base.info != nullptr && KeepsUnread(*base.info, key)) {
            return true;
        }
    }
    return false;
}

// Names the kinds whose readers add to the value already there. A member without a setter can
// still be filled if it is one of these, since its storage is changed and not replaced.
bool FillsInPlace(TypeKind kind) {
    return kind == TypeKind::Object || kind == TypeKind::List || kind == TypeKind::Set ||
           kind == TypeKind::Map;
}

}  // namespace

void ObjectReader::Read(const Value& json, void* target, const reflect::ValueType& type) {
    // A converter that reads part of its value through a reader of its own: that read goes on
    // where the outer one is, so its messages name the whole path.
    if (JsonPath* outer = DocumentScope::ActivePath(); outer != nullptr && outer != &path_) {
        // Copying the outer path also copies its views of keys; they stay valid because the outer
        // read is still running further up the stack.
        path_ = *outer;
    }
    const DocumentScope::PathScope active(path_);
    // The result is dropped: a null at the top leaves an object, list or scalar target as it was.
    ReadValue(json, target, type, nullptr);
}

// Returns true when the target has taken the value. A converter on the member comes before the
// type's own reader; elements, mapped values and pair halves are read with a null member, so the
// attributes of the enclosing member do not reach them.
bool ObjectReader::ReadValue(const Value& json, void* target, const reflect::ValueType& type,
                             const reflect::AttributeSet* member) {
    if (member != nullptr) {
        if (const JsonConverter* converter = member->Find<JsonConverter>()) {
            if (converter->type == type.Id()) {
                return Convert(json, target, *converter);
            }
            // A converter written for T also serves an optional T. Null then empties the optional
            // without calling the converter, whereas a converter written for the optional itself
            // receives the null.
            if (type.Kind() == TypeKind::Optional) {
                const auto& optional = static_cast<const reflect::OptionalType&>(type);
                if (converter->type == optional.Element().Id()) {
                    if (json.IsNull()) {
                        optional.Reset(target);
                        return true;
                    }
                    return Convert(json, optional.Emplace(target), *converter);
                }
            }
            Fail("the member's converter is for another type than " + type.Name());
        }
    }

    switch (type.Kind()) {
        case TypeKind::Enum:
            return ReadEnum(json, target, type);
        case TypeKind::Object:
            return ReadObject(json, target, static_cast<const reflect::ObjectType&>(type).Info());
        case TypeKind::Optional:
            return ReadOptional(json, target, type);
        case TypeKind::List:
        case TypeKind::Set:
            return ReadCollection(json, target, type);
        case TypeKind::Map:
            return ReadMap(json, target, type);
        case TypeKind::Pair:
            return ReadPair(json, target, type);
        case TypeKind::Pointer:
            return ReadPointer(json, target, type);
        case TypeKind::Opaque:
            // A member of type Value takes the JSON as it stands, null included; other opaque
            // types need a converter.
            if (type.Id() == reflect::TypeIdOf<Value>()) {
                *static_cast<Value*>(target) = json;
                return true;
            }
            Fail("no converter reads " + type.Name());
        default:
            return ReadScalar(json, target, type);
    }
}

bool ObjectReader::ReadScalar(const Value& json, void* target, const reflect::ValueType& type) {
    // Tested before the strict check, so null means "keep the current value" even in a strict read
    // and is not reported.
    if (json.IsNull()) {
        return false;
    }
    if (StrictReading::Active() && !IsOwnKind(json, type.Kind())) {
        return Mismatch(json, type.Name());
    }
    bool stored = false;
    switch (type.Kind()) {
        case TypeKind::Bool:
            stored = Store(BoolOf(json), target);
            break;
        case TypeKind::Int32:
            stored = Store(IntegerOf<std::int32_t>(json), target);
            break;
        case TypeKind::Int64:
            stored = Store(IntegerOf<std::int64_t>(json), target);
            break;
        case TypeKind::UInt32:
            stored = Store(IntegerOf<std::uint32_t>(json), target);
            break;
        case TypeKind::UInt64:
            stored = Store(IntegerOf<std::uint64_t>(json), target);
            break;
        case TypeKind::Float: {
            const std::optional<double> real = RealOf(json);
            // NaN and the infinities pass as they are, while a finite value beyond float's range,
            // such as 1e39, is reported as a mismatch instead of being cast.
            if (real && (!std::isfinite(*real) || std::fabs(*real) <= std::numeric_limits<float>::max())) {
                *static_cast<float*>(target) = static_cast<float>(*real);
                stored = true;
            }
            break;
        }
        case TypeKind::Double:
            stored = Store(RealOf(json), target);
            break;
        case TypeKind::String:
            stored = Store(TextOf(json), target);
            break;
        case TypeKind::BigInteger: {
            std::optional<numeric::BigInteger> number = BigIntegerOf(json);
            if (number) {
                *static_cast<numeric::BigInteger*>(target) = std::move(*number);
                stored = true;
            }
            break;
        }
        default:
            break;
    }
    // Mismatch returns false or throws, so a failed conversion is reported here once for all
    // scalar kinds.
    return stored || Mismatch(json, type.Name());
}

// Walks the document's keys rather than the type's members, so a member that the document does not
// mention keeps its value.
bool ObjectReader::ReadObject(const Value& json, void* target, const reflect::TypeInfo& info) {
    // The converter comes before the null and kind checks, so it also gets null and values that
    // are not objects.
    if (const JsonConverter* converter = info.Attributes().Find<JsonConverter>()) {
        return Convert(json, target, *converter);
    }
    if (json.IsNull()) {
        return false;
    }
    if (!json.IsObject()) {
        return Mismatch(json, "an object (" + info.Name() + ")");
    }
    for (const auto& [key, value] : json.Members()) {
        if (key == "$type") {
            // Checked only when the key is present: with type tags on, a missing "$type" passes
            // here, but a wrong one throws. Without type tags the key is skipped unread.
            if (settings_.typeTags && (!value.IsString() || value.AsString() != info.Tag())) {
                JsonPathScope scope(path_, key);
                Fail("the type tag " + Preview(value) + " does not name " + info.Tag());
            }
            continue;
        }
        const reflect::MemberInfo* member = info.FindMemberByKey(key);
        if (member == nullptr) {
            if (UnreadMemberWarnings::Active() && !KeepsUnread(info, key)) {
                JsonPathScope scope(path_, key);
                Warn("no member of " + info.Name() + " reads this; the value is ignored");
            }
            continue;
        }
        // Ignored members are passed over without the warning that an unknown key can cause.
        if (member->Attributes().Has<Ignore>()) {
            continue;
        }
        // Covers the whole read of the member, so messages from deeper levels include this key.
        JsonPathScope scope(path_, key);
        const reflect::AttributeSet* attributes = &member->Attributes();
        // A settable member is read through Update. One without a setter is read only if it has an
        // address and its kind fills in place; otherwise its value in the document is skipped
        // silently.
        if (member->CanSet()) {
            member->Update(target, [&, &value = value](void* memberValue) {
                ReadValue(value, memberValue, member->Type(), attributes);
            });
        } else if (void* storage = member->Address(target);
                   storage != nullptr && FillsInPlace(member->Type().Kind())) {
            ReadValue(value, storage, member->Type(), attributes);
        }
    }
    return true;
}

bool ObjectReader::ReadEnum(const Value& json, void* target, const reflect::ValueType& type) {
    const auto& enumType = static_cast<const reflect::EnumType&>(type);
    const reflect::EnumInfo& info = enumType.Info();
    if (const JsonConverter* converter = info.Attributes().Find<JsonConverter>()) {
        return Convert(json, target, *converter);
    }
    switch (json.GetKind()) {
        case Value::Kind::Null:
            return false;
        case Value::Kind::Int:
            // The number is stored without a look at the named values, so one that matches no name
            // is accepted too.
            enumType.Set(target, json.AsInt64());
            return true;
        case Value::Kind::String: {
            const std::string& text = json.AsString();
            if (text.empty()) {
                // Empty text counts as absent and not as a bad name, so even a strict read does
                // not report it.
                return false;  // no value
            }
            if (auto number = detail::EnumFromText(text, info)) {
                enumType.Set(target, *number);
                return true;
            }
            WarnOrFail("\"" + text + "\" is no value of " + info.Name() + "; the member keeps its value");
            return false;
        }
        default:
            return Mismatch(json, info.Name());
    }
}

bool ObjectReader::ReadOptional(const Value& json, void* target, const reflect::ValueType& type) {
    const auto& optional = static_cast<const reflect::OptionalType&>(type);
    const reflect::ValueType& element = optional.Element();
    // Empty text for an enum empties the optional here; passed on to ReadEnum, it would return
    // false and leave the old value in place.
    if (json.IsNull() || (element.Kind() == TypeKind::Enum && json.IsString() && json.AsString().empty())) {
        optional.Reset(target);
        return true;
    }
    // When a value is present, the element is read straight into the optional's storage, without
    // the temporary used below.
    if (optional.Value(target) != nullptr) {
        return ReadValue(json, optional.Emplace(target), element, nullptr);
    }
    // Reads into a temporary first, so that a failed read leaves the optional empty instead of
    // holding a default value. With "abc" for an optional integer, ReadValue returns false and
    // Emplace is not reached.
    reflect::Box value = element.New();
    if (!ReadValue(json, value.Get(), element, nullptr)) {
        return false;
    }
    element.MoveAssign(optional.Emplace(target), value.Get());
    return true;
}

// Nothing here clears the target: items are inserted into whatever it already holds, so a caller
// that wants only the document's items must start with an empty collection.
bool ObjectReader::ReadCollection(const Value& json, void* target, const reflect::ValueType& type) {
    const auto& collection = static_cast<const reflect::CollectionType&>(type);
    if (json.IsNull()) {
        return false;
    }
    const Value* items = &json;
    // The wrapped form is recognized by its shape, whatever the typeTags setting says. An object
    // without "$values" is a mismatch.
    if (json.IsObject()) {
        items = json.Find("$values");
    }
    if (items == nullptr || !items->IsArray()) {
        return Mismatch(json, "an array (" + type.Name() + ")");
    }
    const reflect::ValueType& elementType = collection.Element();
    std::size_t index = 0;
    for (const Value& item : items->Items()) {
        // The index advances for dropped items too, so messages give the position in the document.
        // Reading [1,null,3] into a list of integers inserts 1 and 3, and the 3 is read under
        // index 2.
        JsonPathScope scope(path_, index++);
        reflect::Box element = elementType.New();
        // Null is dropped for elements such as numbers and text, but optionals and pointers accept
        // it and are inserted empty.
        if (ReadValue(item, element.Get(), elementType, nullptr)) {
            collection.Insert(target, element.Get());
        }
    }
    return true;
}

bool ObjectReader::ReadMap(const Value& json, void* target, const reflect::ValueType& type) {
    const auto& map = static_cast<const reflect::MapType&>(type);
    if (json.IsNull()) {
        return false;
    }
    if (!json.IsObject()) {
        return Mismatch(json, "an object (" + type.Name() + ")");
    }
    for (const auto& [keyText, value] : json.Members()) {
        // Without type tags, "$type" is an ordinary key and becomes an entry if the key type can
        // parse it.
        if (settings_.typeTags && keyText == "$type") {
            continue;
        }
        JsonPathScope scope(path_, keyText);
        reflect::Box key = map.Key().New();
        // A key that does not parse costs only its own entry in a lenient read; a strict read
        // stops here with an error.
        if (!detail::ParseKey(keyText, key.Get(), map.Key())) {
            WarnOrFail("\"" + keyText + "\" is no key of " + type.Name() + "; the entry is skipped");
            continue;
        }
        // Each value is read into a new object and then assigned, so it does not build on what the
        // map held under that key.
        reflect::Box mapped = map.Mapped().New();
        if (ReadValue(value, mapped.Get(), map.Mapped(), nullptr)) {
            map.Assign(target, key.Get(), mapped.Get());
        }
    }
    return true;
}

bool ObjectReader::ReadPair(const Value& json, void* target, const reflect::ValueType& type) {
    const auto& pair = static_cast<const reflect::PairType&>(type);
    if (json.IsNull()) {
        return false;
    }
    if (!json.IsObject()) {
        return Mismatch(json, "an object (" + type.Name() + ")");
    }
    // The halves are independent: one that is missing or null leaves that side of the pair as it
    // was, and the read still succeeds.
    if (const Value* first = FindIgnoringCase(json, "Item1")) {
        JsonPathScope scope(path_, "Item1");
        ReadValue(*first, pair.FirstOf(target), pair.First(), nullptr);
    }
    if (const Value* second = FindIgnoringCase(json, "Item2")) {
        JsonPathScope scope(path_, "Item2");
        ReadValue(*second, pair.SecondOf(target), pair.Second(), nullptr);
    }
    return true;
}

// Null empties the pointer. An object leads to a newly created pointee, so members that the
// document leaves out get the new object's values and not those of the old one.
bool ObjectReader::ReadPointer(const Value& json, void* target, const reflect::ValueType& type) {
    const auto& pointer = static_cast<const reflect::PointerType&>(type);
    if (json.IsNull()) {
        pointer.Reset(target);
        return true;
    }
    if (!json.IsObject()) {
        return Mismatch(json, "an object (" + type.Name() + ")");
    }
    const reflect::TypeInfo& declared = pointer.Pointee();
    const reflect::DerivedType* derived = nullptr;
    if (const Value* tag = json.Find("$type")) {
        if (!tag->IsString()) {
            Fail("the type tag of a " + declared.Name() + " is " + Preview(*tag) + ", not text");
        }
        // Only types listed by the declared class can be created from a tag. An unlisted one
        // throws even in a lenient read, and the message names the allowed tags.
        derived = declared.FindDerived(tag->AsString());
        if (derived == nullptr) {
            std::string allowed;
            for (const reflect::DerivedType& entry : declared.DerivedTypes()) {
                allowed += (allowed.empty() ? "" : ", ") + entry.Info().Tag();
            }
            Fail("the type \"" + tag->AsString() + "\" may not stand for a " + declared.Name() +
                 " (allowed: " + (allowed.empty() ? "none" : allowed) + ")");
        }
    } else {
        // Without a tag the declared class itself is meant, which works only if it appears in its
        // own list of derived types.
        derived = declared.FindDerived(declared.Id());
        if (derived == nullptr) {
            WarnOrFail("no \"$type\" says which kind of " + declared.Name() +
                       " this is; the member keeps its value");
            return false;
        }
    }
    void* object = derived->Create();
    // Ownership passes to the pointer before the members are read, so an exception from ReadObject
    // does not leak the object. The target then already holds the new, partly filled one.
    pointer.Adopt(target, object);
    // Downcast gives the address that goes with derived->Info(); members must be set through that
    // pair, not through the pointer to the declared class.
    ReadObject(json, derived->Downcast(object), derived->Info());
    return true;
}

bool ObjectReader::Convert(const Value& json, void* target, const JsonConverter& converter) {
    try {
        converter.read(json, target);
        return true;
    } catch (const JsonError& error) {
        // An error that already has a path was located closer to the problem and passes through
        // unchanged. One without a path is thrown again with the path of this value.
        if (!error.Path().empty()) {
            throw;
        }
        Fail(error.Reason());
    } catch (const std::exception& error) {
        // Other exceptions become a JsonError too, so callers learn where in the document the
        // converter gave up.
        Fail(std::string("the converter failed: ") + error.what());
    }
}

// Returns false so that readers can report and leave in one statement; in a strict read it throws
// instead of returning.
bool ObjectReader::Mismatch(const Value& json, std::string_view expected) {
    WarnOrFail("expected " + std::string(expected) + " but found " + Preview(json) +
               "; the member keeps its value");
    return false;
}

void ObjectReader::WarnOrFail(const std::string& problem) {
    // Strict reading is looked up at the moment of the problem, so the same reader can warn in one
    // read and throw in another.
    if (StrictReading::Active()) {
        Fail(problem);
    }
    Warn(problem);
}

void ObjectReader::Warn(std::string_view problem) {
    ObjectReaderLog().Warning("{}: {}", DocumentScope::Describe(path_), problem);
}

void ObjectReader::Fail(const std::string& reason) {
    // The location is filled only while a path is active and the document has a name; otherwise it
    // stays empty and the error carries just the reason and the path.
    std::string location = DocumentScope::ActivePath() != nullptr && !DocumentScope::CurrentDocument().empty()
                               ? DocumentScope::Describe(path_)
                               : std::string();
    // Leaves by exception on every call, which is why callers have no return after it.
    throw JsonError(reason, path_.ToString(), std::move(location));
}

}  // namespace tobrins::platform::json
