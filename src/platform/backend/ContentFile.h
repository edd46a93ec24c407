#pragma once

#include <filesystem>
#include <string>

namespace tobrins::platform::backend {

// The file of a content-pack asset by its key, through the current asset loader's catalogue;
// empty when the catalogue has no such key.
std::filesystem::path ContentFile(const std::string& key);

}  // namespace tobrins::platform::backend
