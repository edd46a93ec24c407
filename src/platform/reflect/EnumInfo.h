#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/AttributeSet.h"
#include "platform/reflect/TypeId.h"

namespace tobrins::platform::reflect {

// A registered enumeration: its named values in declaration order and any alias names
// that are accepted on reading but never written.
class EnumInfo {
public:
    struct Entry {
        std::string name;
        std::int64_t value = 0;
    };

    EnumInfo(std::string name, TypeId id, std::vector<Entry> entries, std::vector<Entry> aliases,
             AttributeSet attributes);

    const std::string& Name() const { return name_; }
    TypeId Id() const { return id_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    const std::vector<Entry>& Aliases() const { return aliases_; }
    const AttributeSet& Attributes() const { return attributes_; }

    // The first declared name of the value, or nullptr for a value without a name.
    const std::string* NameOf(std::int64_t value) const;
    // A name or alias; an exact match first, then one that ignores ASCII letter case.
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

private:
    std::string name_;
    TypeId id_;
    std::vector<Entry> entries_;
    std::vector<Entry> aliases_;
    AttributeSet attributes_;
};

}  // namespace tobrins::platform::reflect
