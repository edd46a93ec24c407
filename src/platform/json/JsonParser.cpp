#include "platform/json/JsonParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/DocumentScope.h"
#include "platform/json/JsonError.h"

namespace tobrins::platform::json {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool IsIntegerLiteral(std::string_view text) {
    return !text.empty() && text.find_first_of(".eE") == std::string_view::npos;
}

// The lexer reads every number that does not fit a 64-bit integer as a real of this type and
// refuses it when that real overflows; long double takes integers up to about 4900 digits.
using Lexer =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;

// Builds the document from the parser's events. The lexer hands over the original text of
// every number it could not keep as a 64-bit integer, which is what keeps big integers exact.
class DocumentBuilder {
public:
    using Json = Lexer;

    explicit DocumentBuilder(std::string_view text) : text_(text) {}

    Value TakeRoot() { return std::move(root_); }

    bool null() { return Add(Value()); }
    bool boolean(bool value) { return Add(Value(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Value(static_cast<std::int64_t>(value))); }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Add(Value(static_cast<std::uint64_t>(value)));
    }
    bool number_float(Json::number_float_t, const Json::string_t& token) {
        if (IsIntegerLiteral(token)) {
            return Add(Value::IntegerFromText(token));
        }
        // Reals are read again from their text: rounding through long double could land a
        // halfway case on the wrong double. (The lexer writes the locale's decimal point.)
        std::string text = token;
        std::replace(text.begin(), text.end(), ',', '.');
        double real = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
        if (error == std::errc::result_out_of_range) {
            // Too small for a double reads as zero, as everywhere else; too large is refused.
            real = std::strtod(text.c_str(), nullptr);
            if (!std::isfinite(real)) {
                return Fail("the number " + text + " is out of range");
            }
        } else if (error != std::errc() || end != text.data() + text.size()) {
            return Fail("the number " + text + " is not a number");
        }
        return Add(Value(real));
    }
    bool string(Json::string_t& value) { return Add(Value(std::move(value))); }
    bool binary(Json::binary_t&) { return Fail("binary values are not JSON"); }

    bool start_object(std::size_t) { return Open(Value::MakeObject()); }
    bool key(Json::string_t& key) {
        pendingKey_ = std::move(key);
        hasPendingKey_ = true;
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(Value::MakeArray()); }
    bool end_array() {
        open_.pop_back();
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        std::string detail = error.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..."
        if (const auto bracket = detail.find("] ");
            detail.rfind("[json.exception.", 0) == 0 && bracket != std::string::npos) {
            detail.erase(0, bracket + 2);
        }
        if (const auto colon = detail.find(": ");
            detail.rfind("parse error", 0) == 0 && colon != std::string::npos) {
            detail.erase(0, colon + 2);
        }
        const auto [line, column] = LineAndColumn(position);
        std::string where = DocumentScope::DescribeAt(Path(), std::make_pair(line, column));
        // Inside a named document the location leads the message already.
        const std::string at =
            where.empty() ? " at line " + std::to_string(line) + ", column " + std::to_string(column) : "";
        throw JsonError("malformed JSON" + at + ": " + detail, Path(), std::move(where));
    }

private:
    bool Add(Value value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return true;
        }
        Value& parent = *open_.back();
        if (parent.IsArray()) {
            parent.Items().push_back(std::move(value));
        } else {
            parent.Members().emplace_back(std::move(pendingKey_), std::move(value));
            hasPendingKey_ = false;
        }
        return true;
    }

    bool Open(Value container) {
        if (static_cast<int>(open_.size()) >= JsonParser::MaxDepth) {
            return Fail("nesting deeper than " + std::to_string(JsonParser::MaxDepth) + " levels");
        }
        Add(std::move(container));
        Value* added = nullptr;
        if (open_.empty()) {
            added = &root_;
        } else if (open_.back()->IsArray()) {
            added = &open_.back()->Items().back();
        } else {
            added = &open_.back()->Members().back().second;
        }
        open_.push_back(added);
        return true;
    }

    [[noreturn]] bool Fail(const std::string& reason) {
        throw JsonError(reason, Path(), DocumentScope::DescribeAt(Path(), std::nullopt));
    }

    // Every open container but the innermost holds the one being read as its last element;
    // the innermost is about to receive its next element, or the pending key's value.
    std::string Path() const {
        std::string path = "$";
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const Value& container = *open_[i];
            const bool innermost = i + 1 == open_.size();
            if (container.IsArray()) {
                const std::size_t count = container.Items().size();
                path += '[' + std::to_string(innermost ? count : count - 1) + ']';
            } else if (innermost) {
                if (hasPendingKey_) {
                    path += "." + pendingKey_;
                }
            } else {
                path += "." + container.Members().back().first;
            }
        }
        return path;
    }

    std::pair<std::size_t, std::size_t> LineAndColumn(std::size_t position) const {
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i + 1 < position && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return {line, column};
    }

    std::string_view text_;
    Value root_;
    std::vector<Value*> open_;
    std::string pendingKey_;
    bool hasPendingKey_ = false;
};

}  // namespace

Value JsonParser::Parse(std::string_view text) {
    std::optional<Value> document = ParseDocument(text);
    if (!document) {
        throw JsonError("malformed JSON: the text is empty");
    }
    return std::move(*document);
}

std::optional<Value> JsonParser::ParseDocument(std::string_view text) {
    const std::string_view body = WithoutByteOrderMark(text);
    if (IsBlank(body)) {
        return std::nullopt;
    }
    DocumentBuilder builder(body);
    Lexer::sax_parse(body.begin(), body.end(), &builder);
    return builder.TakeRoot();
}

}  // namespace tobrins::platform::json
