/*
 * Loads a string table by one of two paths, chosen by the file extension: the spreadsheet export
 * goes through LocaleCsvParser, and any other file is parsed as JSON and copied member by member
 * into a LocaleData. The shape checks of both paths end in Refuse, which throws an error naming
 * the asset and its file.
 */
#include "common/LocaleDataReader.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "common/LocaleCsvParser.h"
#include "platform/assets/AssetLoadError.h"
#include "platform/json/Json.h"

namespace tobrins::common {
namespace {

using platform::json::Value;

[[noreturn]] void Refuse(const platform::assets::AssetSource& source, std::string_view why) {
    throw platform::assets::AssetLoadError(
        fmt::format("The string table \"{}\" ({}) {}", source.Key(), source.Entry().file.string(), why));
}

// A missing member and one of the wrong kind are refused alike, so callers can go straight on to
// Items() or AsString().
const Value& Member(const platform::assets::AssetSource& source, const Value& object, std::string_view key,
                    bool array) {
    const Value* value = object.Find(key);
    if (value == nullptr || (array ? !value->IsArray() : !value->IsString())) {
        Refuse(source, fmt::format("has no {} \"{}\"", array ? "list" : "text", key));
    }
    return *value;
}

}  // namespace

std::shared_ptr<LocaleData> LocaleDataReader::Read(const platform::assets::AssetSource& source) {
    if (source.Entry().file.extension() == ".csv") {
        auto table = std::make_shared<LocaleData>(LocaleCsvParser::ParseLocaleData(source.Text()));
        if (table->Locales.empty()) {
            Refuse(source, "has no language column");
        }
        // Replaces the fixed TableName set by the parser, so that LocaleStorage's error line names
        // this asset.
        table->Name = source.Name();
        return table;
    }
    Value document;
    try {
        document = platform::json::Parse(source.Text());
    } catch (const std::exception& error) {
        // Broken JSON thus reaches the caller as the same exception type as a wrong shape, with
        // the parser's message kept.
        Refuse(source, std::string("is no valid JSON: ") + error.what());
    }
    if (!document.IsObject()) {
        Refuse(source, "is not a JSON object");
    }
    auto table = std::make_shared<LocaleData>();
    table->Name = source.Name();
    for (const Value& hash : Member(source, document, "KeyHashes", true).Items()) {
        // The kind is tested first, so AsInt64 is read only from an integer. 2147483648 is refused
        // here; the cast below would otherwise turn it into a different hash.
        if (hash.GetKind() != Value::Kind::Int || hash.AsInt64() < std::numeric_limits<std::int32_t>::min() ||
            hash.AsInt64() > std::numeric_limits<std::int32_t>::max()) {
            Refuse(source, "has a key hash that is no 32-bit integer");
        }
        table->KeyHashes.push_back(static_cast<std::int32_t>(hash.AsInt64()));
    }
    for (const Value& locale : Member(source, document, "Locales", true).Items()) {
        if (!locale.IsObject()) {
            Refuse(source, "has a language that is not an object");
        }
        LocaleData::Locale language;
        // Read before the texts, because the error for a bad text names the language.
        language.Code = Member(source, locale, "Code", false).AsString();
        for (const Value& text : Member(source, locale, "LocalizedStrings", true).Items()) {
            if (!text.IsString()) {
                Refuse(source, fmt::format("has a text of \"{}\" that is not a string", language.Code));
            }
            language.LocalizedStrings.push_back(text.AsString());
        }
        table->Locales.push_back(std::move(language));
    }
    return table;
}

}  // namespace tobrins::common
