#include "platform/json/JsonError.h"

#include <utility>

namespace tobrins::platform::json {

namespace {

std::string Compose(const std::string& reason, const std::string& path) {
    return path.empty() ? reason : reason + " (at " + path + ")";
}

}  // namespace

JsonError::JsonError(const std::string& reason, std::string path)
    : std::runtime_error(Compose(reason, path)), reason_(reason), path_(std::move(path)) {}

}  // namespace tobrins::platform::json
