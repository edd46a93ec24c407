/*
 * Reads parameter tables from JSON, keeps each single value as text, and writes a table back as a
 * JSON object. Read walks the members of a document and hands the single values to Set, which
 * replaces the value of a matching key or appends a new entry. Merge copies one table, sets the
 * other's entries over the copy and dumps it through Write, so reading and merging keep to the
 * same key rule. Converter ties Write and Read together for the type description.
 */
#include "config/ParametersConfigMerge.h"

#include "platform/reflect/InstantiateType.h"

#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/reflect/TextCase.h"

namespace tobrins::config {

namespace {

namespace json = platform::json;

const platform::log::FeatureLog& ParametersConfigMergeLog() {
    static const platform::log::FeatureLog log("Parameters");
    return log;
}

json::Value Write(const ParametersConfigMerge& table) {
    json::Value document = json::Value::MakeObject();
    for (const auto& [key, value] : table.Entries()) {
        // The stored text goes out as a JSON string, so a parameter read as 35 is written as "35";
        // a null stays null instead of vanishing.
        document.Append(key, value ? json::Value(*value) : json::Value(nullptr));
    }
    return document;
}

}  // namespace

// Declared outside the unnamed namespace because the header names it as a friend in
// tobrins::config; only so may it write document_.
struct ParametersConfigMergeReading {
    static void Read(const json::Value& document, ParametersConfigMerge& table);
};

void ParametersConfigMergeReading::Read(const json::Value& document, ParametersConfigMerge& table) {
    using json::DocumentScope;
    // Neither this return nor the one below clears the table: earlier entries and the earlier
    // document name stay.
    if (document.IsNull()) {
        return;
    }
    if (!document.IsObject()) {
        ParametersConfigMergeLog().Error("{}: the parameter table is {}, not an object; it keeps its values",
                                         DocumentScope::DescribeCurrent(),
                                         json::ToString(document.GetKind()));
        return;
    }
    table.document_ = DocumentScope::CurrentDocument();
    for (const auto& [key, value] : document.Members()) {
        // Has to be a named local: it must live through the switch so that the error below can
        // describe this key's place.
        const DocumentScope::ElementScope element(key);
        switch (value.GetKind()) {
            case json::Value::Kind::Null:
                table.Set(key, std::nullopt);
                break;
            case json::Value::Kind::String:
                table.Set(key, value.AsString());
                break;
            case json::Value::Kind::Bool:
                table.Set(key, std::string(value.AsBool() ? "true" : "false"));
                break;
            case json::Value::Kind::Int:
            case json::Value::Kind::BigInt:
            case json::Value::Kind::Double:
                table.Set(key, value.NumberText());
                break;
            case json::Value::Kind::Array:
            case json::Value::Kind::Object:
                ParametersConfigMergeLog().Error(
                    "{}: the parameter \"{}\" is {}, not a single value; it is skipped",
                    DocumentScope::DescribeCurrent(), key, json::ToString(value.GetKind()));
                break;
        }
    }
}

const std::optional<std::string>* ParametersConfigMerge::Find(std::string_view key) const {
    // The pointer returned leads into entries_; a later Set that adds a key may move the entries
    // and leave it dangling.
    for (const Entry& entry : entries_) {
        if (platform::reflect::EqualsIgnoreCase(entry.first, key)) {
            return &entry.second;
        }
    }
    return nullptr;
}

void ParametersConfigMerge::Set(std::string_view key, std::optional<std::string> value) {
    for (Entry& entry : entries_) {
        if (platform::reflect::EqualsIgnoreCase(entry.first, key)) {
            // The first spelling stays: setting "price" to 2 on an entry "Price" leaves "Price"
            // with 2.
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

std::string ParametersConfigMerge::Merge(const ParametersConfigMerge& other) const {
    ParametersConfigMerge merged = *this;
    for (const auto& [key, value] : other.entries_) {
        merged.Set(key, value);
    }
    return json::Dump(Write(merged));
}

const json::JsonConverter& ParametersConfigMerge::Converter() {
    static const json::JsonConverter converter =
        json::MakeConverter<ParametersConfigMerge>(&Write, &ParametersConfigMergeReading::Read);
    return converter;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::ParametersConfigMerge)
