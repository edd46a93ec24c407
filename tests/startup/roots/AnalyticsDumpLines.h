#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tobrins::startup::test_support {

// Every event the dump back end wrote under the data directory, one JSON object a line, in order.
inline std::vector<nlohmann::json> DumpedAnalyticsEvents(const std::filesystem::path& dataDirectory) {
    std::vector<nlohmann::json> events;
    const std::filesystem::path directory = dataDirectory / "dump_analytics";
    if (!std::filesystem::exists(directory)) {
        return events;
    }
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) {
                events.push_back(nlohmann::json::parse(line));
            }
        }
    }
    return events;
}

}  // namespace tobrins::startup::test_support
