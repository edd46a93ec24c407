#pragma once

#include <map>
#include <string>
#include <utility>

namespace tobrins::server {

// Named values kept sorted by key, as a form sends them in one text (the feedback form).
class RequestObject {
public:
    void Set(std::string key, std::string value) { entries_[std::move(key)] = std::move(value); }
    const std::map<std::string, std::string>& Entries() const { return entries_; }

    // One line "key: value" per entry in key order, each ended by a line break; "" when empty.
    std::string Stringify() const {
        std::string text;
        for (const auto& [key, value] : entries_) {
            text += key + ": " + value + "\n";
        }
        return text;
    }

private:
    std::map<std::string, std::string> entries_;
};

}  // namespace tobrins::server
