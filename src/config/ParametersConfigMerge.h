#pragma once

#include "platform/reflect/ExternType.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A flat table of parameters by their keys in the parameters config, each value kept as its text
// (numbers and booleans too). The global table holds every parameter; a mode's table holds the ones
// it overrides. Keys match ignoring letter case, as the parameters config reads them.
class ParametersConfigMerge {
public:
    using Entry = std::pair<std::string, std::optional<std::string>>;

    // In the order the keys were first set.
    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    // The value under the key (null for a parameter set to null), or nothing when the key is absent.
    const std::optional<std::string>* Find(std::string_view key) const;

    // A key already present, in any letter case, keeps its place and takes the new value.
    void Set(std::string_view key, std::optional<std::string> value);

    // This table with every pair of `other` written over it, in `other`'s order, as a JSON object.
    // This table itself stays as it is, so the global table never keeps a mode's overrides.
    std::string Merge(const ParametersConfigMerge& other) const;

    // The document the table was last read from ("configs/Parameters.json (key)"), for messages
    // about the values it gave; empty when it was read outside a named document.
    const std::string& Document() const { return document_; }

    // The JSON form: one object of single values. A value that is an object or an array is logged
    // and skipped; the rest of the table still loads.
    static const platform::json::JsonConverter& Converter();

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ParametersConfigMerge>& type) {
        type.Name("ParametersConfigMerge").TypeAttribute(Converter());
    }

private:
    friend struct ParametersConfigMergeReading;

    std::vector<Entry> entries_;
    std::string document_;
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ParametersConfigMerge)
