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
    // Values are what players type: a line break in one is written as "\n" (a carriage return as
    // "\r", a backslash as "\\"), so no value can start a line of its own and pass for an entry.
    std::string Stringify() const {
        std::string text;
        for (const auto& [key, value] : entries_) {
            text += key;
            text += ": ";
            AppendEscaped(text, value);
            text += '\n';
        }
        return text;
    }

    static void AppendEscaped(std::string& into, const std::string& value) {
        for (const char c : value) {
            switch (c) {
                case '\\':
                    into += "\\\\";
                    break;
                case '\n':
                    into += "\\n";
                    break;
                case '\r':
                    into += "\\r";
                    break;
                default:
                    into += c;
            }
        }
    }

private:
    std::map<std::string, std::string> entries_;
};

}  // namespace tobrins::server
