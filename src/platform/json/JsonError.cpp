/*
 * Builds the what() text from the reason and the place, and keeps the parts for the accessors.
 */
#include "platform/json/JsonError.h"

#include <utility>

namespace tobrins::platform::json {

namespace {

std::string Compose(const std::string& reason, const std::string& path, const std::string& location) {
    if (!location.empty()) {
        return location + ": " + reason;
    }
    return path.empty() ? reason : reason + " (at " + path + ")";
}

}  // namespace

// The base class is initialised first, so Compose reads path and location before they are moved
// from.
JsonError::JsonError(const std::string& reason, std::string path, std::string location)
    : std::runtime_error(Compose(reason, path, location)),
      reason_(reason),
      path_(std::move(path)),
      location_(std::move(location)) {}

}  // namespace tobrins::platform::json
