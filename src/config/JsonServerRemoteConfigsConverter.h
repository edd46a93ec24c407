#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/IServerRemoteConfigsPayloadReader.h"
#include "platform/json/Value.h"

namespace tobrins::config {

class ServerRemoteConfigs;

// Reads the server's config payload leniently and writes it back. The server sends some configs
// as texts that hold JSON, at times with single-quoted names and texts; those are turned into the
// documents they stand for. Members without content ("{}", "[]", null) are dropped, so they count
// neither in the hash nor as configs.
class JsonServerRemoteConfigsConverter final : public IServerRemoteConfigsPayloadReader {
public:
    // ReadJson, for the server-config service.
    std::unique_ptr<IServerRemoteConfigsPayload> Read(
        const platform::json::Value& dynamicPromo) const override;

    // The payload of a "dynamicPromo" value. Null (the answer had none) gives an empty payload
    // without a log; a value that is not an object gives an empty payload and an error log. Only
    // a payload read from an object is marked WasDeserialized.
    static ServerRemoteConfigs ReadJson(const platform::json::Value& dynamicPromo);
    // The members as a plain object, in order.
    static platform::json::Value WriteJson(const ServerRemoteConfigs& configs);

    // The value with every empty member and element left out, at every depth, and every text run
    // through TryFixAndDeserialize.
    static platform::json::Value TryProcessStringJsonValue(const platform::json::Value& value);
    // A text that holds a JSON object or array becomes that document; single-quoted names and
    // texts in it are read as double-quoted ones. Any other text, and a text that still does not
    // read as JSON, is kept exactly as it came, apostrophes included.
    static platform::json::Value TryFixAndDeserialize(const std::string& text);
    // The text with each single-quoted JSON text outside double-quoted ones written as a
    // double-quoted JSON text. A quote only ends such a text where a JSON value may end (before
    // ",", ":", "}", "]" or the end), so an apostrophe inside one stays part of it.
    static std::string DoubleQuoteSingleQuotedTexts(std::string_view text);
    // Absent, null, or "{}" / "[]" once blanks are removed (for a text: the text itself).
    static bool IsEmptyValue(const platform::json::Value* value);
};

}  // namespace tobrins::config
