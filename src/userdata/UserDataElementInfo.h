#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// One file in a server profile document, a JSON array of {"path", "fileName", "content"}: the
// name of the directory it belongs in ("Main", one beginning with "Event", or the save
// directory's own name for a global file), its file name, and its JSON itself.
struct UserDataElementInfo {
    // The member heads, for writing a document by hand around file texts that are already JSON.
    static constexpr std::string_view path_jsonName = "{\"path\":";
    static constexpr std::string_view fileName_jsonName = "\"fileName\":";
    static constexpr std::string_view content_jsonName = "\"content\":";

    std::string Path;
    std::string FileName;
    platform::json::Value Content;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<UserDataElementInfo>& type) {
        type.Name("UserDataElementInfo")
            .Field("Path", &UserDataElementInfo::Path, "path")
            .Field("FileName", &UserDataElementInfo::FileName, "fileName")
            .Field("Content", &UserDataElementInfo::Content, "content");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::UserDataElementInfo)
