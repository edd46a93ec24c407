/*
 * Finds the value a config entry gives under a key and words the reason when it cannot be used.
 * MemberToRead builds on FindMember and covers absent values, while NoMemberProblem covers a value
 * that is present but names no member of the enumeration.
 */
#include "config/ConfigEntryCheck.h"

#include "platform/reflect/TextCase.h"

namespace tobrins::config {

const platform::json::Value* ConfigEntryCheck::FindMember(const platform::json::Value& entry,
                                                          std::string_view key) {
    if (!entry.IsObject()) {
        return nullptr;
    }
    if (const platform::json::Value* exact = entry.Find(key)) {
        return exact;
    }
    // Of several keys that differ only in letter case, the first one met wins.
    for (const auto& [name, value] : entry.Members()) {
        if (platform::reflect::EqualsIgnoreCase(name, key)) {
            return &value;
        }
    }
    return nullptr;
}

const platform::json::Value* ConfigEntryCheck::MemberToRead(const platform::json::Value& entry,
                                                            std::string_view key, std::string& problem) {
    if (!entry.IsObject()) {
        problem = "it is no object";
        return nullptr;
    }
    const platform::json::Value* value = FindMember(entry, key);
    // Null and empty text count as missing: {"rewardType": ""} is reported as having no
    // "rewardType". On success the problem text stays untouched.
    if (value == nullptr || value->IsNull() || (value->IsString() && value->AsString().empty())) {
        problem = "it has no \"" + std::string(key) + "\"";
        return nullptr;
    }
    return value;
}

std::string ConfigEntryCheck::NoMemberProblem(std::string_view key, const platform::json::Value& value,
                                              const std::string& enumName) {
    std::string written;
    if (value.IsString()) {
        written = "\"" + value.AsString() + "\"";
    } else if (value.IsNumber()) {
        written = value.NumberText();
    } else {
        // Other kinds are named by kind alone, without their content.
        written = "a " + std::string(platform::json::ToString(value.GetKind()));
    }
    return "its \"" + std::string(key) + "\" " + written + " is no " + enumName;
}

}  // namespace tobrins::config
