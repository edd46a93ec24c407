/*
 * Turns a Value tree into JSON text by recursion, appending to a single string that the caller
 * owns. The static entry points build a short-lived Printer, which walks arrays and objects and
 * hands reals and text to AppendNumber and AppendString. The depth passed down the recursion
 * matters only to indented output, where it sets the spaces after each line break.
 */
#include "platform/json/JsonPrinter.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

namespace tobrins::platform::json {

namespace {

// Holds the output by reference and lives for one Append call, so the string must outlast it. Text
// already in the string is left alone.
class Printer {
public:
    Printer(std::string& out, Formatting formatting)
        : out_(out), indented_(formatting == Formatting::Indented) {}

    void Print(const Value& value, std::size_t depth) {
        switch (value.GetKind()) {
            case Value::Kind::Null:
                out_ += "null";
                break;
            case Value::Kind::Bool:
                out_ += value.AsBool() ? "true" : "false";
                break;
            case Value::Kind::Int:
                fmt::format_to(std::back_inserter(out_), "{}", value.AsInt64());
                break;
            case Value::Kind::BigInt:
                // Digits beyond 64 bits are copied as text, since a numeric conversion here could
                // lose some.
                out_ += value.NumberText();
                break;
            case Value::Kind::Double:
                JsonPrinter::AppendNumber(out_, value.AsDouble());
                break;
            case Value::Kind::String:
                JsonPrinter::AppendString(out_, value.AsString());
                break;
            case Value::Kind::Array:
                PrintArray(value.Items(), depth);
                break;
            case Value::Kind::Object:
                PrintObject(value.Members(), depth);
                break;
        }
    }

private:
    void PrintArray(const Value::Array& items, std::size_t depth) {
        // Empty containers return early; otherwise indented text would break the line between the
        // two brackets.
        if (items.empty()) {
            out_ += "[]";
            return;
        }
        out_ += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                out_ += ',';
            }
            NewLine(depth + 1);
            Print(items[i], depth + 1);
        }
        // The closing bracket lines up with the line that opened the array, one level above its
        // items.
        NewLine(depth);
        out_ += ']';
    }

    void PrintObject(const Value::Object& members, std::size_t depth) {
        if (members.empty()) {
            out_ += "{}";
            return;
        }
        out_ += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0) {
                out_ += ',';
            }
            NewLine(depth + 1);
            JsonPrinter::AppendString(out_, members[i].first);
            out_ += indented_ ? ": " : ":";
            Print(members[i].second, depth + 1);
        }
        NewLine(depth);
        out_ += '}';
    }

    // Does nothing in compact form, so callers need no check. At depth 2 the indented form writes
    // a line break and four spaces.
    void NewLine(std::size_t depth) {
        if (indented_) {
            out_ += '\n';
            out_.append(depth * 2, ' ');
        }
    }

    std::string& out_;
    bool indented_;
};

}  // namespace

std::string JsonPrinter::Print(const Value& value, Formatting formatting) {
    std::string out;
    Append(out, value, formatting);
    return out;
}

void JsonPrinter::Append(std::string& out, const Value& value, Formatting formatting, std::size_t depth) {
    Printer(out, formatting).Print(value, depth);
}

void JsonPrinter::AppendNumber(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    // The search below starts here, because a point or an "e" in text appended earlier would
    // wrongly count as part of this number.
    const std::size_t start = out.size();
    fmt::format_to(std::back_inserter(out), "{}", value);
    // 3.0 is formatted as "3" and becomes "3.0", so it reads back as a real and not an integer;
    // 0.5 and 1e+20 already show what they are.
    if (out.find_first_of(".eE", start) == std::string::npos) {
        out += ".0";
    }
}

void JsonPrinter::AppendString(std::string& out, std::string_view text) {
    out += '"';
    // Runs of characters that need no escape, which is nearly all text, are copied whole.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The cast keeps the bytes of multi-byte UTF-8 characters, negative where char is signed,
        // from passing for control characters; they are copied unescaped.
        if (static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        // Flushes the run before the escaped character and restarts after it. For a"b, i is 1: "a"
        // is appended, plain becomes 2, and the final append adds "b".
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

}  // namespace tobrins::platform::json
