#pragma once

#include <cstddef>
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
    // "\r", a backslash as "\\"), every other control or line-separating character (vertical tab,
    // form feed, U+0085, U+2028, U+2029 and the rest of C0 and C1) as "\uXXXX", so that no value
    // can start a line of its own, for any reader's idea of a line, and pass for an entry.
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
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto c = static_cast<unsigned char>(value[i]);
            const auto next = [&](std::size_t offset) {
                return i + offset < value.size() ? static_cast<unsigned char>(value[i + offset]) : 0U;
            };
            if (c == '\\') {
                into += "\\\\";
            } else if (c == '\n') {
                into += "\\n";
            } else if (c == '\r') {
                into += "\\r";
            } else if (c < 0x20U || c == 0x7FU) {
                AppendCodePoint(into, c);
            } else if (c == 0xC2U && next(1) >= 0x80U && next(1) <= 0x9FU) {
                // C1 controls, U+0085 (next line) among them.
                AppendCodePoint(into, next(1));
                i += 1;
            } else if (c == 0xE2U && next(1) == 0x80U && (next(2) == 0xA8U || next(2) == 0xA9U)) {
                // U+2028 and U+2029, the line and paragraph separators.
                AppendCodePoint(into, 0x2000U + next(2) - 0x80U);
                i += 2;
            } else {
                into += static_cast<char>(c);
            }
        }
    }

private:
    static void AppendCodePoint(std::string& into, unsigned int codePoint) {
        static constexpr char Hex[] = "0123456789ABCDEF";
        into += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) {
            into += Hex[(codePoint >> shift) & 0xFU];
        }
    }

    std::map<std::string, std::string> entries_;
};

}  // namespace tobrins::server
