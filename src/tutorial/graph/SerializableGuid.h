#pragma once

#include "platform/reflect/ExternType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/codec/Guid.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/JsonPrinter.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::tutorial {

// The id of one node within its sequence. The asset stores the text form; equality and the hash
// look only at the 128-bit value, so two texts of one id (letter case, say) are the same node.
class SerializableGuid {
public:
    SerializableGuid() = default;
    // From a plain id: the stored text is left empty.
    explicit SerializableGuid(const platform::codec::Guid& guid) : guid_(guid) {}

    // The all-zero id: no node, an unconnected port.
    static SerializableGuid Empty() { return {}; }
    // Parses the 36- or 32-character form; throws std::invalid_argument on text that is no id.
    static SerializableGuid Parse(std::string_view text);
    // As read from an asset: unparsable text gives Empty and a warning, never an error.
    static SerializableGuid FromStored(std::string_view text);

    const platform::codec::Guid& Guid() const { return guid_; }
    bool IsEmpty() const { return guid_.IsEmpty(); }
    // The lower-case hyphenated form of the value, whatever text was stored.
    std::string ToString() const { return guid_.ToString(); }
    // What an asset written now would store.
    const std::string& StoredText() const { return serializedGuid_; }
    // A 32-bit hash of the value alone.
    std::uint32_t Hash() const;

    friend bool operator==(const SerializableGuid& left, const SerializableGuid& right) {
        return left.guid_ == right.guid_;
    }

    // In a document: its text, "" for Empty; null, "" or text that is no id read as Empty.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SerializableGuid>& type) {
        type.Name("SerializableGuid")
            .TypeAttribute(platform::json::MakeConverter<SerializableGuid>(
                [](const SerializableGuid& guid) {
                    return platform::json::Value(guid.IsEmpty() ? std::string() : guid.ToString());
                },
                [](const platform::json::Value& json, SerializableGuid& guid) {
                    if (json.IsNull()) {
                        guid = Empty();
                    } else {
                        guid = FromStored(json.IsString() ? json.AsString()
                                                          : platform::json::JsonPrinter::Print(
                                                                json, platform::json::Formatting::Compact));
                    }
                }));
    }

private:
    platform::codec::Guid guid_;
    std::string serializedGuid_;
};

struct SerializableGuidHash {
    std::size_t operator()(const SerializableGuid& guid) const { return guid.Hash(); }
};

}  // namespace tobrins::tutorial

TOBRINS_REFLECT_EXTERN(tobrins::tutorial::SerializableGuid)
