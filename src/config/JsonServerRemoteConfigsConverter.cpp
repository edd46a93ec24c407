/*
 * Turns the raw server value into a payload of named configs. Read wraps ReadJson, which cleans
 * the value recursively, dropping empty members and unpacking texts that hold JSON, and then moves
 * each top-level member into the payload. Texts are parsed as they stand first and, failing that,
 * once more with single quotes rewritten as double quotes. Errors are logged and end in a fallback
 * value: a payload not marked as deserialized, a null, or the text unchanged.
 */
#include "config/JsonServerRemoteConfigsConverter.h"

#include <cctype>
#include <exception>
#include <optional>
#include <utility>

#include "config/ServerRemoteConfigs.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& PayloadReaderLog() {
    static const platform::log::FeatureLog log("ServerRemoteConfigs");
    return log;
}

bool IsBlank(char character) {
    // The cast matters: isspace is undefined for a negative char, which bytes of non-ASCII text
    // can be.
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char character : text) {
        if (!IsBlank(character)) {
            kept.push_back(character);
        }
    }
    return kept;
}

// Whether a quote at `position` can close a single-quoted text: what follows it, blanks aside,
// is something that may follow a JSON value.
bool EndsQuotedText(std::string_view text, std::size_t position) {
    std::size_t next = position + 1;
    while (next < text.size() && IsBlank(text[next])) {
        ++next;
    }
    if (next == text.size()) {
        return true;
    }
    const char follower = text[next];
    return follower == ',' || follower == ':' || follower == '}' || follower == ']';
}

}  // namespace

ServerRemoteConfigs JsonServerRemoteConfigsConverter::ReadJson(const platform::json::Value& dynamicPromo) {
    // An absent payload is a normal answer, so it returns without a log line.
    if (dynamicPromo.IsNull()) {
        return ServerRemoteConfigs{};
    }
    try {
        if (!dynamicPromo.IsObject()) {
            // Caught by the handler below, which logs it and returns the unmarked payload.
            throw platform::json::JsonError("the value is " +
                                            std::string(platform::json::ToString(dynamicPromo.GetKind())) +
                                            ", not an object");
        }
        platform::json::Value cleaned = TryProcessStringJsonValue(dynamicPromo);
        // Cleaning catches its own errors and returns null, so a failure at the root shows up here
        // as a value that is no object.
        if (!cleaned.IsObject()) {
            PayloadReaderLog().Error("The root JSON object is not a valid JObject.");
            return ServerRemoteConfigs{};
        }
        ServerRemoteConfigs configs;
        for (auto& [name, value] : cleaned.Members()) {
            configs.Set(name, std::move(value));
        }
        // Marked last, once every config is set; an exception before this point leads to a fresh,
        // unmarked payload.
        configs.MarkDeserialized();
        return configs;
    } catch (const std::exception& error) {
        PayloadReaderLog().Error("Error occurred while reading JSON: {}", error.what());
        return ServerRemoteConfigs{};
    }
}

std::unique_ptr<IServerRemoteConfigsPayload> JsonServerRemoteConfigsConverter::Read(
    const platform::json::Value& dynamicPromo) const {
    return std::make_unique<ServerRemoteConfigs>(ReadJson(dynamicPromo));
}

platform::json::Value JsonServerRemoteConfigsConverter::WriteJson(const ServerRemoteConfigs& configs) {
    platform::json::Value written = platform::json::Value::MakeObject();
    try {
        for (const auto& [name, value] : configs.Configs()) {
            written.Append(name, value);
        }
    } catch (const std::exception& error) {
        // The members appended before the failure are still returned.
        PayloadReaderLog().Error("Error occurred while writing JSON: {}", error.what());
    }
    return written;
}

// Rebuilds the value from the inside out and leaves the input untouched. Since each call catches
// its own errors, a member that fails becomes null while its siblings are still processed.
platform::json::Value JsonServerRemoteConfigsConverter::TryProcessStringJsonValue(
    const platform::json::Value& value) {
    try {
        switch (value.GetKind()) {
            case platform::json::Value::Kind::Object: {
                platform::json::Value cleaned = platform::json::Value::MakeObject();
                for (const auto& [name, member] : value.Members()) {
                    // Emptiness is judged before the member is cleaned: in {"a":{},"b":{"c":null}}
                    // a is dropped, while b stays and becomes {}.
                    if (!IsEmptyValue(&member)) {
                        cleaned.Append(name, TryProcessStringJsonValue(member));
                    }
                }
                return cleaned;
            }
            case platform::json::Value::Kind::Array: {
                platform::json::Value cleaned = platform::json::Value::MakeArray();
                for (const platform::json::Value& item : value.Items()) {
                    if (!IsEmptyValue(&item)) {
                        cleaned.Push(TryProcessStringJsonValue(item));
                    }
                }
                return cleaned;
            }
            case platform::json::Value::Kind::String:
                // The parsed result is returned as it is, without another round of cleaning.
                return TryFixAndDeserialize(value.AsString());
            default:
                return value;
        }
    } catch (const std::exception& error) {
        PayloadReaderLog().Error("Error in ProcessToken method: {}", error.what());
        return platform::json::Value{};
    }
}

platform::json::Value JsonServerRemoteConfigsConverter::TryFixAndDeserialize(const std::string& text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) {
        ++first;
    }
    // Only a text whose first non-blank character opens an object or array is tried as JSON, so a
    // text such as "12" or "true" stays text and does not change its type.
    if (first == text.size() || (text[first] != '{' && text[first] != '[')) {
        return platform::json::Value(text);
    }
    try {
        return platform::json::Parse(text);
    } catch (const platform::json::JsonError&) {
        // Not JSON as it stands: it may be written with single quotes.
    }
    try {
        // Second attempt, made only after the plain parse failed, so valid JSON never goes through
        // the quote rewriting.
        return platform::json::Parse(DoubleQuoteSingleQuotedTexts(text));
    } catch (const std::exception& error) {
        PayloadReaderLog().Warning("Error while parse JSON: {}; the text is kept as it came", error.what());
    }
    return platform::json::Value(text);
}

// Copies the text in one pass and rewrites only single-quoted parts. For {'a':'it's'} the quote
// after a is followed by a colon and closes; the one in it's is followed by s and does not; the
// last precedes a brace and closes. The result is {"a":"it's"}.
std::string JsonServerRemoteConfigsConverter::DoubleQuoteSingleQuotedTexts(std::string_view text) {
    std::string fixed;
    fixed.reserve(text.size() + 8);
    std::size_t index = 0;
    while (index < text.size()) {
        const char character = text[index];
        if (character == '"') {
            // A double-quoted text is already JSON: copied as it is, escapes and all.
            fixed.push_back(character);
            ++index;
            while (index < text.size()) {
                const char inner = text[index];
                fixed.push_back(inner);
                ++index;
                // The escaped character is copied along with its backslash, so an escaped quote
                // does not end the text.
                if (inner == '\\' && index < text.size()) {
                    fixed.push_back(text[index]);
                    ++index;
                } else if (inner == '"') {
                    break;
                }
            }
            continue;
        }
        if (character != '\'') {
            fixed.push_back(character);
            ++index;
            continue;
        }
        // A single-quoted text: find its end, a quote where a value may end.
        std::size_t end = index + 1;
        bool closed = false;
        for (; end < text.size(); ++end) {
            // Steps over the escaped character too, so \' is not taken as the end.
            if (text[end] == '\\') {
                ++end;
                continue;
            }
            if (text[end] == '\'' && EndsQuotedText(text, end)) {
                closed = true;
                break;
            }
        }
        if (!closed) {
            // No end: the rest is copied unchanged and the parser reports the text.
            fixed.append(text.substr(index));
            break;
        }
        fixed.push_back('"');
        for (std::size_t inner = index + 1; inner < end; ++inner) {
            const char part = text[inner];
            if (part == '\\' && inner + 1 < end) {
                const char escaped = text[inner + 1];
                // JSON has no \' escape, so the backslash is dropped; other escapes are kept as
                // pairs.
                if (escaped == '\'') {
                    fixed.push_back('\'');
                } else {
                    fixed.push_back('\\');
                    fixed.push_back(escaped);
                }
                ++inner;
            } else if (part == '"') {
                // A bare double quote was ordinary inside single quotes but would now end the text
                // early, so it gains a backslash.
                fixed.append("\\\"");
            } else {
                fixed.push_back(part);
            }
        }
        fixed.push_back('"');
        index = end + 1;
    }
    return fixed;
}

// Empty means null, an object or array without content, or a text that spells one, such as "{ }".
// Numbers and booleans are never empty, so 0 and false survive the cleaning.
bool JsonServerRemoteConfigsConverter::IsEmptyValue(const platform::json::Value* value) {
    if (value == nullptr || value->IsNull()) {
        return true;
    }
    std::string compact;
    if (value->IsString()) {
        compact = WithoutBlanks(value->AsString());
    } else if (value->IsObject() || value->IsArray()) {
        // Removing blanks makes the comparison independent of how Dump spaces its output.
        compact = WithoutBlanks(platform::json::Dump(*value));
    } else {
        return false;
    }
    return compact == "{}" || compact == "[]";
}

}  // namespace tobrins::config
