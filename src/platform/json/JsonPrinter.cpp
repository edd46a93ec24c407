#include "platform/json/JsonPrinter.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

namespace tobrins::platform::json {

namespace {

class Printer {
public:
    Printer(std::string& out, Formatting formatting)
        : out_(out), indented_(formatting == Formatting::Indented) {}

    void Print(const Value& value, int depth) {
        switch (value.GetKind()) {
            case Value::Kind::Null:
                out_ += "null";
                break;
            case Value::Kind::Bool:
                out_ += value.AsBool() ? "true" : "false";
                break;
            case Value::Kind::Int:
            case Value::Kind::BigInt:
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
    void PrintArray(const Value::Array& items, int depth) {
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
        NewLine(depth);
        out_ += ']';
    }

    void PrintObject(const Value::Object& members, int depth) {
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

    void NewLine(int depth) {
        if (indented_) {
            out_ += '\n';
            out_.append(static_cast<std::size_t>(depth) * 2, ' ');
        }
    }

    std::string& out_;
    bool indented_;
};

}  // namespace

std::string JsonPrinter::Print(const Value& value, Formatting formatting) {
    std::string out;
    Printer(out, formatting).Print(value, 0);
    return out;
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
    const std::size_t start = out.size();
    fmt::format_to(std::back_inserter(out), "{}", value);
    if (out.find_first_of(".eE", start) == std::string::npos) {
        out += ".0";
    }
}

void JsonPrinter::AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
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
                if (static_cast<unsigned char>(c) < 0x20) {
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace tobrins::platform::json
