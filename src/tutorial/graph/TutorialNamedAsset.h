#pragma once

#include <string>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::tutorial {

// An asset without fields whose name is all that matters (a checkpoint group, a checkpoint
// marker). A sequence asset stores it as that name; a missing or empty name means none is set.
// Kind gives the class name (Kind::ClassName).
template <typename Kind>
struct TutorialNamedAsset {
    std::string Name;

    bool IsSet() const { return !Name.empty(); }

    friend bool operator==(const TutorialNamedAsset&, const TutorialNamedAsset&) = default;

    static void Describe(platform::reflect::TypeBuilder<TutorialNamedAsset>& type) {
        type.Name(Kind::ClassName)
            .TypeAttribute(platform::json::MakeConverter<TutorialNamedAsset>(
                [](const TutorialNamedAsset& value) {
                    return value.IsSet() ? platform::json::Value(value.Name) : platform::json::Value(nullptr);
                },
                [](const platform::json::Value& json, TutorialNamedAsset& value) {
                    value.Name = json.IsString() ? json.AsString() : std::string();
                }));
    }
};

}  // namespace tobrins::tutorial
