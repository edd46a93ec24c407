#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonAttributes.h"

namespace tobrins::userdata {

class CredentialSealer;

// JSON converters for the credential members of saved records: written sealed
// (CredentialSealer), read sealed or, from files of older builds, plain. Nothing they log shows a
// credential. A value that cannot be read leaves the member as the record's constructor made it,
// so one bad member never costs the rest of the record.
struct CredentialJson {
    // For a std::optional<std::string>: null stays null, an empty text stays empty.
    static platform::json::JsonConverter OptionalText(std::string key, const CredentialSealer& sealer);
    // For a std::string: an empty text stays empty.
    static platform::json::JsonConverter Text(std::string key, const CredentialSealer& sealer);
    // For a std::string holding bytes: plain files hold them as Base64; no bytes are the empty text.
    static platform::json::JsonConverter Bytes(std::string key, const CredentialSealer& sealer);

    // How many plain (unsealed) credentials were read so far in this run, so the reader of a
    // record can tell that its file needs sealing.
    static std::uint64_t PlainValuesRead();
    // How many sealed credentials were left out so far in this run because the key file, which
    // exists, could not be read: their record must not be written over until it loads with them.
    static std::uint64_t LockedValuesRead();
};

}  // namespace tobrins::userdata
