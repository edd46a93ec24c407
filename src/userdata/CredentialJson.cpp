/*
 * Builds the converters that turn credential members into sealed JSON text and back. Writing goes
 * through Sealed and reading through Opened, except that Bytes decodes its plain Base64 itself. A
 * converter holds its member's key by value and the sealer by reference, so the sealer must
 * outlive it. The key names the member in logs and is also the purpose the secret is bound to, so
 * a value sealed under one key does not open after the key is renamed. Two counters for the whole
 * process record what the reads met.
 */
#include "userdata/CredentialJson.h"

#include <optional>
#include <utility>

#include "platform/codec/Base64.h"
#include "platform/json/JsonError.h"
#include "platform/json/Value.h"
#include "platform/log/Logger.h"
#include "userdata/CredentialSealer.h"

namespace tobrins::userdata {
namespace {

using platform::json::Value;

const platform::log::FeatureLog& CredentialJsonLog() {
    static const platform::log::FeatureLog log("Credentials");
    return log;
}

// An empty secret is stored as empty text without asking the sealer, so it neither needs a key
// file nor causes one to be made.
Value Sealed(const std::string& secret, const std::string& key, const CredentialSealer& sealer) {
    if (secret.empty()) {
        return Value(std::string());
    }
    std::optional<std::string> sealed = sealer.Seal(secret, key);
    if (!sealed) {
        // Never written in plain text, nor dropped: the record is not written this time, so its
        // file keeps what it had.
        throw platform::json::JsonError("the credential \"" + key + "\" cannot be sealed now");
    }
    return Value(std::move(*sealed));
}

// The count only grows, so a caller learns about one record by comparing the values before and
// after its load.
std::uint64_t& PlainReads() {
    static std::uint64_t count = 0;
    return count;
}

std::uint64_t& LockedReads() {
    static std::uint64_t count = 0;
    return count;
}

// Empty text is not counted, because Sealed writes it unsealed too; counting it would mark the
// record as needing sealing at each load.
void NotePlain(const std::string& stored) {
    if (!stored.empty() && !CredentialSealer::IsSealed(stored)) {
        ++PlainReads();
    }
}

// The secret of a stored member; nullopt when it cannot be used (logged by kind, never by value).
std::optional<std::string> Opened(const Value& json, const std::string& key, const CredentialSealer& sealer) {
    if (!json.IsString()) {
        CredentialJsonLog().Warning("\"{}\" is not text ({}); it is left out", key,
                                    platform::json::ToString(json.GetKind()));
        return std::nullopt;
    }
    // Unseal hands plain text back unchanged, so this is the step that tells the two forms apart
    // for the count.
    NotePlain(json.AsString());
    bool keyUnreadable = false;
    std::optional<std::string> secret = sealer.Unseal(json.AsString(), key, &keyUnreadable);
    // A missing key file or a damaged text also gives no secret, but leaves this flag false and is
    // not counted as locked.
    if (keyUnreadable) {
        ++LockedReads();
    }
    return secret;
}

}  // namespace

std::uint64_t CredentialJson::PlainValuesRead() {
    return PlainReads();
}

std::uint64_t CredentialJson::LockedValuesRead() {
    return LockedReads();
}

platform::json::JsonConverter CredentialJson::OptionalText(std::string key, const CredentialSealer& sealer) {
    return platform::json::MakeConverter<std::optional<std::string>>(
        [key, &sealer](const std::optional<std::string>& value) {
            return value ? Sealed(*value, key, sealer) : Value();
        },
        [key, &sealer](const Value& json, std::optional<std::string>& value) {
            if (json.IsNull()) {
                // Null is a real value here and clears the member, while a text that fails to open
                // leaves it untouched.
                value.reset();
            } else if (std::optional<std::string> secret = Opened(json, key, sealer)) {
                value = std::move(*secret);
            }
        });
}

platform::json::JsonConverter CredentialJson::Text(std::string key, const CredentialSealer& sealer) {
    return platform::json::MakeConverter<std::string>(
        [key, &sealer](const std::string& value) { return Sealed(value, key, sealer); },
        [key, &sealer](const Value& json, std::string& value) {
            // A std::string has no null state, so null keeps the value the member already has.
            if (json.IsNull()) {
                return;
            }
            if (std::optional<std::string> secret = Opened(json, key, sealer)) {
                value = std::move(*secret);
            }
        });
}

platform::json::JsonConverter CredentialJson::Bytes(std::string key, const CredentialSealer& sealer) {
    return platform::json::MakeConverter<std::string>(
        [key, &sealer](const std::string& bytes) { return Sealed(bytes, key, sealer); },
        [key, &sealer](const Value& json, std::string& bytes) {
            if (json.IsNull()) {
                return;
            }
            // Plain Base64 must be decoded before Opened is reached, since that would return the
            // Base64 text itself as the bytes: "AQI=" has to become the two bytes 1 and 2. Base64
            // has no colon, so it cannot be mistaken for the sealed prefix.
            if (json.IsString() && !CredentialSealer::IsSealed(json.AsString())) {
                NotePlain(json.AsString());
                if (std::optional<std::string> decoded =
                        platform::codec::Base64::TryDecode(json.AsString())) {
                    bytes = std::move(*decoded);
                } else {
                    CredentialJsonLog().Warning("\"{}\" is not Base64; it is left out", key);
                }
                return;
            }
            // Sealed text holds the raw bytes, so nothing is decoded after opening. Values that
            // are not text come here too, and Opened logs them.
            if (std::optional<std::string> secret = Opened(json, key, sealer)) {
                bytes = std::move(*secret);
            }
        });
}

}  // namespace tobrins::userdata
