#pragma once

#include <memory>
#include <string_view>

#include "common/LocaleData.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/AssetTraits.h"

namespace tobrins::common {

// Reads a string table of the content: either built, a JSON object with "KeyHashes" (32-bit
// integers, in row order) and "Locales" (objects with "Code" and "LocalizedStrings", one text per
// row), or, for a ".csv" file, the spreadsheet export the tables are authored in.
struct LocaleDataReader {
    static constexpr std::string_view AssetTypeName = "LocaleData";

    // Throws AssetLoadError for a document of another shape.
    static std::shared_ptr<LocaleData> Read(const platform::assets::AssetSource& source);
};

}  // namespace tobrins::common

template <>
struct tobrins::platform::assets::AssetTraits<tobrins::common::LocaleData> {
    static std::string_view TypeName() { return common::LocaleDataReader::AssetTypeName; }
    static bool Accepts(std::string_view catalogueType) { return catalogueType == TypeName(); }
    static std::shared_ptr<common::LocaleData> Read(const AssetSource& source) {
        return common::LocaleDataReader::Read(source);
    }
};
