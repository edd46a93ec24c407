#pragma once

#include <stdexcept>
#include <string>

namespace tobrins::platform::codec {

// Thrown when input cannot be decoded (not gzip, not Base64, truncated, corrupt) or when the
// underlying library fails. The message says which codec and why.
class CodecError : public std::runtime_error {
public:
    explicit CodecError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tobrins::platform::codec
