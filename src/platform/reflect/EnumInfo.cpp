#include "platform/reflect/EnumInfo.h"

#include <utility>

#include "platform/reflect/TextCase.h"

namespace tobrins::platform::reflect {

EnumInfo::EnumInfo(std::string name, TypeId id, std::vector<Entry> entries, std::vector<Entry> aliases,
                   AttributeSet attributes)
    : name_(std::move(name)),
      id_(id),
      entries_(std::move(entries)),
      aliases_(std::move(aliases)),
      attributes_(std::move(attributes)) {}

const std::string* EnumInfo::NameOf(std::int64_t value) const {
    for (const Entry& entry : entries_) {
        if (entry.value == value) {
            return &entry.name;
        }
    }
    return nullptr;
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const auto* list : {&entries_, &aliases_}) {
        for (const Entry& entry : *list) {
            if (entry.name == name) {
                return entry.value;
            }
        }
    }
    for (const auto* list : {&entries_, &aliases_}) {
        for (const Entry& entry : *list) {
            if (EqualsIgnoreCase(entry.name, name)) {
                return entry.value;
            }
        }
    }
    return std::nullopt;
}

}  // namespace tobrins::platform::reflect
