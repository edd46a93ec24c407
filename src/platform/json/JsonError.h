#pragma once

#include <stdexcept>
#include <string>

namespace tobrins::platform::json {

// The one error of the JSON layer: malformed text, a document that names a type it may not,
// or an object that cannot be written. Path() names where it happened ("$.Workers[3].Level";
// empty when not known); what() carries both. Readers of saved files catch it, log it and
// fall back to their defaults. Bad values inside a well-formed document are not errors: they
// are logged as warnings and the member keeps its value.
class JsonError : public std::runtime_error {
public:
    // `location`, when known, names the document and the place in it (see DocumentScope); what()
    // then starts with it instead of ending with the path.
    explicit JsonError(const std::string& reason, std::string path = {}, std::string location = {});

    const std::string& Reason() const { return reason_; }
    const std::string& Path() const { return path_; }
    const std::string& Location() const { return location_; }

private:
    std::string reason_;
    std::string path_;
    std::string location_;
};

}  // namespace tobrins::platform::json
